#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/render/gl/FrameContents.h"
#include "platform/render/gl/GpuMesh.h"
#include "platform/render/gl/WorldBox.h"

namespace platform {

// What each camera draws of a gathered frame, and what casts into the sun's shadow map (the
// casters that have stood still for kStillBuilds builds apart from the rest): copies
// outside a view (beyond its far clip included) are left out of it, opaque ones go nearest first
// and blended ones farthest first, and each copy carries the few lamps that reach it (a spot's
// only when its cone does), those lit per pixel and those lit per vertex apart. A view's copies
// of a batch come in runs that need the same shading: a program that does less for copies that
// need less is cheaper, pixel by pixel, than one that switches its work off. Kept between
// frames, so its lists grow to the scene once and are then only refilled.
class DrawLists {
public:
    static constexpr int kLightsPerObject = 4;  // of each kind, at most
    // Thinner than this (metres, top to bottom), no higher off the ground and lying flat, a mesh
    // is a slab lying on something (a road, a floor, a line): its shadow would be hidden by its
    // own edge.
    static constexpr float kSlabThickness = 0.3f;
    static constexpr float kSlabTop = 0.6f;
    // Builds a caster must stay in one place to count as still: a car that only pauses (a
    // gear change, a bump) moves on before its shadow is worth caching.
    static constexpr int kStillBuilds = 30;

    struct Range {
        std::size_t first = 0, count = 0;
    };
    struct Camera {
        glm::mat4 viewProjection;
        glm::vec3 eye;
        float fogStart = 1e30f;  // metres from the eye where its fog begins
    };
    // What a copy's pixels need beyond its batch's look.
    enum Shading : unsigned {
        kPixelLamps = 1,  // lamps lit at each pixel reach it
        kShadowed = 2,    // it lies where the sun's map may shadow it
        kFogged = 4,      // it reaches past the view's fog start
    };
    struct Draw {
        std::size_t batch;
        Range range;
        unsigned shading;  // Shading flags
        // Opaque slabs lying on the ground (roads, floors, lines) hide nothing but each other:
        // drawn after all that stands on them, the highest first, each of their pixels that
        // shows is shaded once and those hidden fail the depth test before shading.
        bool floor = false;
    };
    struct View {
        std::vector<Range> batches;  // one per frame batch: all its copies in view
        // The same copies in runs shaded alike, batch by batch: an opaque batch's copies sorted
        // by their shading (the most flags first), nearest first within each run; a blended
        // batch's in one run, their far-to-near order kept, shaded with all any of them needs.
        // The floors' runs come after all the rest, the highest first.
        std::vector<Draw> draws;
        // The lamps whose light reaches into the view, nearest first: the indices the copies
        // carry point into this list.
        std::vector<const FrameContents::PointLight*> lights;
    };

    // `shadow` is the sun's view-projection, or null when nothing casts this frame (then nothing is
    // shadowed). A copy takes at most `pixelLamps` of the lamps lit per pixel.
    void build(const FrameContents& frame, const std::vector<Camera>& cameras, const glm::mat4* shadow, int maxLights,
               int pixelLamps = kLightsPerObject);

    const std::vector<MeshInstance>& instances() const { return instances_; }
    const View& view(std::size_t i) const { return views_[i]; }
    // One range per frame batch each: the still casters, and the rest.
    const std::vector<Range>& stillCasters() const { return still_; }
    const std::vector<Range>& movingCasters() const { return moving_; }
    bool anyMoving() const { return anyMoving_; }
    // Names the still casters' meshes and places together: it changes when any of them moves,
    // comes or goes.
    std::uint64_t stillSignature() const { return stillSignature_; }
    // Copies drawn by the cameras, all views together.
    std::size_t viewInstances() const { return viewInstances_; }

private:
    void pickLights(const FrameContents& frame, const Camera& camera, View& view, int maxLights);
    void fillView(const FrameContents& frame, const Camera& camera, const glm::mat4* shadow, View& view,
                  int pixelLamps);
    // Fills `slots` with the strongest of the view's lamps of the given kind that reach `box`.
    static void pickFor(const WorldBox& box, const View& view, bool perVertex, int most, glm::vec4& slots);
    void fillShadow(const FrameContents& frame, const glm::mat4& shadow);

    std::vector<MeshInstance> instances_;
    std::vector<View> views_;
    std::vector<Range> still_, moving_;
    // Each caster's batch and place, hashed, and the builds running it has been there.
    std::unordered_map<std::uint64_t, int> placed_, placedBefore_;
    std::uint64_t stillSignature_ = 0;
    bool anyMoving_ = false;
    std::vector<float> sortKeys_;
    static constexpr unsigned kFloorRun = 8;  // beside the Shading flags in a copy's run key
    std::vector<unsigned> runKeys_;
    std::vector<std::size_t> order_;
    std::vector<MeshInstance> scratch_;
    std::size_t viewInstances_ = 0;
};

}  // namespace platform
