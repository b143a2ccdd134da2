#pragma once
#include <glm/vec3.hpp>

namespace platform {

// The shapes the renderer builds in code.
enum class MeshShape {
    Box,        // size: full extents x, y, z, centred
    Cylinder,   // size.x: diameter, size.y: height along y, centred
    Wedge,      // a ramp in a box of size x, y, z: height 0 at -z rising to size.y at +z
    Plane,      // size.x by size.z, facing +y
    Sphere,     // size.x: diameter
    CarBody,    // the police-car body (cabin, bumpers, lamps, wheel arches) in a box of size
                // x (width), y (height), z (length), front at +z, centred
    Capsule,    // size.x: diameter, size.y: full height along y
    Quad,       // size.x by size.y, facing +z (sprites, flares)
    GhostBody,  // CarBody's outline in one part, so a see-through car costs one draw: the
                // body's first material colours all of it
};

// A mesh is a shape and its size in object units (scaled further by the transform).
struct Mesh {
    MeshShape shape = MeshShape::Box;
    glm::vec3 size{1, 1, 1};

    static Mesh box(glm::vec3 size) { return {MeshShape::Box, size}; }
    static Mesh cylinder(float diameter, float height) { return {MeshShape::Cylinder, {diameter, height, diameter}}; }
    static Mesh wedge(glm::vec3 size) { return {MeshShape::Wedge, size}; }
    static Mesh plane(float width, float depth) { return {MeshShape::Plane, {width, 0, depth}}; }
    static Mesh sphere(float diameter) { return {MeshShape::Sphere, glm::vec3(diameter)}; }
    static Mesh carBody(glm::vec3 size) { return {MeshShape::CarBody, size}; }
    static Mesh capsule(float diameter, float height) { return {MeshShape::Capsule, {diameter, height, diameter}}; }
    static Mesh quad(float width, float height) { return {MeshShape::Quad, {width, height, 0}}; }
    static Mesh ghostBody(glm::vec3 size) { return {MeshShape::GhostBody, size}; }
};

}  // namespace platform
