#pragma once

#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Vector3.h"

namespace plat {

struct UIVertex {
    Vector3 position;  // in the graphic's local (rectangle) space
    Color color = Color::white();
    Vector2 uv0;
};

// The mesh a graphic builds: vertices and triangles (index triples). Triangles are drawn both ways round.
class VertexHelper {
public:
    void Clear() {
        m_vertices.clear();
        m_indices.clear();
    }
    int currentVertCount() const { return static_cast<int>(m_vertices.size()); }
    int currentIndexCount() const { return static_cast<int>(m_indices.size()); }
    void AddVert(Vector3 position, Color color, Vector2 uv0) { m_vertices.push_back({position, color, uv0}); }
    void AddVert(const UIVertex& v) { m_vertices.push_back(v); }
    void AddTriangle(int a, int b, int c) {
        m_indices.push_back(a);
        m_indices.push_back(b);
        m_indices.push_back(c);
    }
    // Four vertices in order bottom-left, top-left, top-right, bottom-right, as two triangles.
    void AddUIVertexQuad(const UIVertex (&quad)[4]) {
        const int start = currentVertCount();
        for (auto& v : quad) AddVert(v);
        AddTriangle(start, start + 1, start + 2);
        AddTriangle(start + 2, start + 3, start);
    }
    void PopulateUIVertex(UIVertex& v, int i) const { v = m_vertices[i]; }
    void SetUIVertex(const UIVertex& v, int i) { m_vertices[i] = v; }
    const std::vector<UIVertex>& vertices() const { return m_vertices; }
    const std::vector<int>& indices() const { return m_indices; }

private:
    std::vector<UIVertex> m_vertices;
    std::vector<int> m_indices;
};

}  // namespace plat
