#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/gl/GlApi.h"

namespace platform {

// A linked vertex + fragment program. A compile or link failure throws std::runtime_error with
// the driver's log, since it is a programming error that must not pass silently.
class GlShader {
public:
    GlShader(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;
    ~GlShader();

    void use() const { glUseProgram(program_); }
    // Uniform setters; the program must be in use. Unknown names are ignored, as GL does.
    void set(const char* name, int v);
    void set(const char* name, float v);
    void set(const char* name, glm::vec2 v);
    void set(const char* name, glm::vec3 v);
    void set(const char* name, glm::vec4 v);
    void set(const char* name, const glm::mat4& v);
    void setArray(const char* name, const glm::vec4* v, int count);

private:
    GLint location(const char* name);

    std::string name_;
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace platform
