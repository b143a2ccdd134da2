#pragma once
#include <vector>

#include <glm/vec3.hpp>

namespace platform {

// The geometry of a collider, in its object's local units (the object's world scale is applied
// when the collider joins the world). Plain data, so game code never sees the physics library.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, ConvexHull, Ground, Boxes };
    Kind kind = Kind::Box;
    glm::vec3 size{1.0f};           // Box: full edge lengths
    float radius = 0.5f;            // Sphere, Capsule
    float height = 2.0f;            // Capsule: end to end along local y, caps included
    std::vector<glm::vec3> points;  // ConvexHull: the hull of these points (a ramp's corners)
    // Boxes: one box per piece, placed in the collider's local space.
    struct BoxPiece {
        glm::vec3 size;  // full edge lengths
        glm::vec3 center;
        glm::vec3 euler{0.0f};  // degrees, composed as a transform's
    };
    std::vector<BoxPiece> pieces;

    static ColliderShape box(glm::vec3 size) {
        ColliderShape s;
        s.size = size;
        return s;
    }
    static ColliderShape sphere(float radius) {
        ColliderShape s;
        s.kind = Kind::Sphere;
        s.radius = radius;
        return s;
    }
    static ColliderShape capsule(float radius, float height) {
        ColliderShape s;
        s.kind = Kind::Capsule;
        s.radius = radius;
        s.height = height;
        return s;
    }
    static ColliderShape hull(std::vector<glm::vec3> points) {
        ColliderShape s;
        s.kind = Kind::ConvexHull;
        s.points = std::move(points);
        return s;
    }
    static ColliderShape ground() {
        ColliderShape s;
        s.kind = Kind::Ground;
        return s;
    }
    static ColliderShape boxes(std::vector<BoxPiece> pieces) {
        ColliderShape s;
        s.kind = Kind::Boxes;
        s.pieces = std::move(pieces);
        return s;
    }
};

}  // namespace platform
