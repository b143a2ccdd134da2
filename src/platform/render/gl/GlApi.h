#pragma once
// The OpenGL 3.3 core entry points, linked directly from the system's libGL, which exports them.
// Internal to the renderer and the window: game code never includes this.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
