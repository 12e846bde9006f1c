/*
 * Draws a picture as a grid of textured triangles, so that one path handles both turning and
 * screen curvature. fe_draw_mesh has fe_mesh_build fill the two static buffers, then passes them
 * to SDL with counts derived from the returned cells per side. Each draw overwrites those buffers.
 */
#include "fe_display_math.h"

namespace {

SDL_Vertex mesh_vertices[FE_MESH_MAX_VERTICES];
int mesh_indices[FE_MESH_MAX_INDICES];

}  // namespace

int fe_mesh_build(SDL_FRect rect, int32_t rotation, float curvature, SDL_Vertex* v, int* idx) {
    // Triangles interpolate linearly, so a bend needs many cells, while a flat picture needs one.
    const int n = curvature > 0.001f ? FE_MESH_CELLS : 1;
    const float k = 0.28f * curvature;
    rotation = fe_normal_rotation(rotation);
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            const float g = static_cast<float>(i) / static_cast<float>(n);
            const float f = static_cast<float>(j) / static_cast<float>(n);
            float px = f, py = g;
            // Positions turn while texture coordinates stay put: at 90 the source's top-left
            // corner lands at the top right, a clockwise turn.
            if (rotation == 90) px = 1 - g, py = f;
            if (rotation == 180) px = 1 - f, py = 1 - g;
            if (rotation == 270) px = g, py = 1 - f;
            if (k > 0) {
                const float u = 2 * px - 1, w = 2 * py - 1;
                // The centre stays fixed and points shrink inward with distance: at curvature 1 an
                // edge's middle scales by 1 / 1.28 and a corner by 1 / 1.56.
                const float s = 1 / (1 + k * (u * u + w * w));
                px = s * u * 0.5f + 0.5f;
                py = s * w * 0.5f + 0.5f;
            }
            SDL_Vertex& out = v[i * (n + 1) + j];
            out.position = {rect.x + px * rect.w, rect.y + py * rect.h};
            out.color = {255, 255, 255, 255};
            out.tex_coord = {f, g};
        }
    int* p = idx;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            // Vertices lie row by row, n + 1 to a row, so a + n + 1 is the one below a.
            const int a = i * (n + 1) + j;
            *p++ = a, *p++ = a + 1, *p++ = a + n + 2;
            *p++ = a, *p++ = a + n + 2, *p++ = a + n + 1;
        }
    return n;
}

void fe_draw_mesh(SDL_Renderer* renderer, SDL_Texture* texture, SDL_FRect rect, int32_t rotation,
                  float curvature) {
    const int n = fe_mesh_build(rect, rotation, curvature, mesh_vertices, mesh_indices);
    SDL_RenderGeometry(renderer, texture, mesh_vertices, (n + 1) * (n + 1), mesh_indices, n * n * 6);
}
