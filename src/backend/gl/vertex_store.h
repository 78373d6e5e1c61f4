#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "backend/gl/draw_record.h"
#include "backend/gl/gl_object.h"
#include "engine/graphics/mesh.h"

namespace karn {

/// Many shapes in one vertex buffer. Each has a `DrawRecord` of its own in a data texture, whose number its
/// vertices carry, so any choice of them is drawn by one call.
class VertexStore {
public:
    /// One shape in the store.
    struct Entry {
        uint32_t record = 0;
        uint32_t firstVertex = 0;

        bool operator==(const Entry&) const = default;
    };

    VertexStore();

    Entry Add(const std::vector<Vertex>& vertices);
    DrawRecord& record(Entry entry) { return _records[entry.record]; }
    size_t entryCount() const { return _records.size(); }
    void Clear();

    /// Sends the new vertices and all the records.
    void Upload();
    void Bind() const { glBindVertexArray(_layout); }
    GLuint recordTexture() const { return _recordTexture; }

private:
    struct Packed {
        Vec3 position;
        Vec2 uv;
        std::array<uint16_t, 4> color;  // halved, so that it may be brighter than white
        std::array<int8_t, 4> normalAndEmissive;
        std::array<uint16_t, 2> recordAndPaint;
    };

    void UploadVertices();
    void UploadRecords();

    std::vector<Packed> _vertices;
    std::vector<DrawRecord> _records;
    size_t _sent = 0;  // vertices that the buffer holds
    size_t _room = 0;  // and could hold
    int _recordRows = 0;
    GlVertexArray _layout;
    GlBuffer _buffer;
    GlTexture _recordTexture;
};

}  // namespace karn
