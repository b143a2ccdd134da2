/*
 * Compiles and links two sources into a program, throwing at the first stage that fails, so an
 * object that exists holds a linked program. The setters find each uniform through a cache, so the
 * driver is asked once per name. They write to whichever program is current, which is why use()
 * has to come before them.
 */
#include "platform/render/gl/GlShader.h"

#include <stdexcept>

#include <glm/gtc/type_ptr.hpp>

namespace platform {
namespace {

// The name serves only to say in the error which shader failed.
GLuint compile(std::string_view name, GLenum type, std::string_view source) {
    const GLuint s = glCreateShader(type);
    const char* text = source.data();
    const GLint length = static_cast<GLint>(source.size());
    // The length is passed because a string_view need not end in a null character.
    glShaderSource(s, 1, &text, &length);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        // The caller never receives the handle when this throws, so it is released here, after the
        // log has been read.
        glDeleteShader(s);
        throw std::runtime_error(std::string(name) + (type == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                                 " shader: " + log);
    }
    return s;
}

}  // namespace

GlShader::GlShader(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource)
    : name_(name) {
    const GLuint vs = compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fs = compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // An attached shader is only marked for deletion, so these go away with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        // A constructor that throws gets no destructor call, so the program is deleted by hand.
        glDeleteProgram(program_);
        throw std::runtime_error(name_ + " shader link: " + log);
    }
}

GlShader::~GlShader() { glDeleteProgram(program_); }

// Locations are fixed once the program is linked, so cached ones stay valid. A missing name is
// cached as -1, which glUniform calls ignore.
GLint GlShader::location(const char* name) {
    auto it = locations_.find(name);
    if (it == locations_.end()) it = locations_.emplace(name, glGetUniformLocation(program_, name)).first;
    return it->second;
}

void GlShader::set(const char* name, int v) { glUniform1i(location(name), v); }
void GlShader::set(const char* name, float v) { glUniform1f(location(name), v); }
void GlShader::set(const char* name, glm::vec2 v) { glUniform2fv(location(name), 1, glm::value_ptr(v)); }
void GlShader::set(const char* name, glm::vec3 v) { glUniform3fv(location(name), 1, glm::value_ptr(v)); }
void GlShader::set(const char* name, glm::vec4 v) { glUniform4fv(location(name), 1, glm::value_ptr(v)); }
void GlShader::set(const char* name, const glm::mat4& v) {
    // No transpose: glm stores matrices column by column, as GL expects.
    glUniformMatrix4fv(location(name), 1, GL_FALSE, glm::value_ptr(v));
}
// v must point to count consecutive vectors and is dereferenced even when count is 0.
void GlShader::setArray(const char* name, const glm::vec4* v, int count) {
    glUniform4fv(location(name), count, glm::value_ptr(*v));
}

}  // namespace platform
