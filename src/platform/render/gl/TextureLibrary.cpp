/*
 * Resolves texture names to GL textures and creates the framebuffers that views are drawn into.
 * find() caches its answer in textures_, whether that is a painted texture, the colour picture of
 * an entry in targets_, or a miss. renderTarget() drops the cached answer when it creates a
 * target, so the next find() picks up the new picture.
 */
#include "platform/render/gl/TextureLibrary.h"

#include <glm/common.hpp>

#include "platform/render/gl/GlTexture.h"
#include "platform/system/Log.h"

namespace platform {

TextureLibrary::~TextureLibrary() {
    for (auto& [name, t] : textures_)
        if (t.id && !t.mirrored) glDeleteTextures(1, &t.id);
    for (auto& [name, r] : targets_) {
        glDeleteFramebuffers(1, &r.framebuffer);
        glDeleteTextures(1, &r.color);
    }
    if (targetDepth_) glDeleteRenderbuffers(1, &targetDepth_);
}

const TextureLibrary::Texture* TextureLibrary::find(std::string_view name) {
    if (name.empty()) return nullptr;
    // An entry with id 0 records a miss, so an unknown name is neither made nor logged again.
    if (auto it = textures_.find(name); it != textures_.end()) return it->second.id ? &it->second : nullptr;
    Texture t;
    if (auto target = targets_.find(name); target != targets_.end()) {
        // A render target takes precedence over a procedural texture of the same name.
        t = Texture{target->second.color, ProceduralTexture::Mapping::MeshUv, 1, false, true};
    } else {
        const ProceduralTexture p = ProceduralTexture::make(name);
        if (p.size > 0) {
            t.id = GlTexture::upload(p.size, p.size, 4, p.rgba.data(), true);
            t.mapping = p.mapping;
            t.tileMetres = p.tileMetres;
            t.cutout = p.cutout;
        } else {
            Log::write("no texture is called '" + std::string(name) + "': drawn plain");
        }
    }
    auto it = textures_.emplace(std::string(name), t).first;
    return it->second.id ? &it->second : nullptr;
}

const TextureLibrary::RenderTarget& TextureLibrary::renderTarget(const std::string& name, glm::ivec2 size) {
    if (auto it = targets_.find(name); it != targets_.end()) {
        // The size asked for counts only at creation; later calls just raise the count, which
        // starts at 1.
        ++it->second.asked;
        return it->second;
    }
    // A request for 1024 x 0 becomes 512 x 1, so the picture is never empty nor larger than the
    // shared depth buffer.
    size = glm::clamp(size, glm::ivec2(1), kLargestTarget);
    RenderTarget r{0, 0, size.x, size.y, 1};
    glGenTextures(1, &r.color);
    glBindTexture(GL_TEXTURE_2D, r.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, r.width, r.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // There are no mipmaps, and the default minifying filter would need them for the texture to be
    // complete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (!targetDepth_) {
        glGenRenderbuffers(1, &targetDepth_);
        glBindRenderbuffer(GL_RENDERBUFFER, targetDepth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kLargestTarget.x, kLargestTarget.y);
    }
    glGenFramebuffers(1, &r.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, r.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, r.color, 0);
    // The attachments may differ in size: drawing is limited to the area they share, here the
    // colour picture's.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, targetDepth_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Pointers that find() returned earlier for this name stop being valid here.
    textures_.erase(name);  // a material that asked before the target existed looks again
    return targets_.emplace(name, r).first->second;
}

// Neither creates a target nor raises its count, so showing a picture does not pass for a request
// to draw it.
const TextureLibrary::RenderTarget* TextureLibrary::findRenderTarget(std::string_view name) const {
    auto it = targets_.find(name);
    return it == targets_.end() ? nullptr : &it->second;
}

}  // namespace platform
