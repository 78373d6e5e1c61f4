/*
 * Collects shapes in memory and sends them to one vertex buffer and one texture of records. Add
 * only appends, so Upload can send just the new vertices, while records may be changed through
 * record() at any time and are sent whole. Upload has to follow the last change and come before
 * drawing.
 */
#include "backend/gl/vertex_store.h"

#include <cstddef>

#include "backend/gl/surface.h"

namespace karn {
namespace {

constexpr int kRecordsPerRow = 64;  // as in surface.vert
constexpr int kTexelsPerRecord = sizeof(DrawRecord) / sizeof(Vec4);
static_assert(kTexelsPerRecord == 13, "surface.vert counts on this");

uint16_t PackColor(float part) {
    // Maps 0 to 2 onto the full range, so 1 becomes 32767 and anything brighter than 2 is cut off.
    return static_cast<uint16_t>(Clamp01(part / 2) * UINT16_MAX);
}

int8_t PackUnit(float value) {
    return static_cast<int8_t>(std::clamp(value, -1.0f, 1.0f) * INT8_MAX);
}

}  // namespace

VertexStore::VertexStore() {
    Bind();
    // Each attribute remembers the buffer bound when it is set, so this comes first. The buffer
    // later grows under the same name, which keeps the attributes valid.
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    GLuint location = 0;
    const auto attribute = [&location](GLint count, GLenum type, bool normalised, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, count, type, normalised, sizeof(Packed),
                              reinterpret_cast<void*>(offset));
    };
    attribute(3, GL_FLOAT, false, offsetof(Packed, position));
    attribute(2, GL_FLOAT, false, offsetof(Packed, uv));
    attribute(4, GL_UNSIGNED_SHORT, true, offsetof(Packed, color));
    attribute(4, GL_BYTE, true, offsetof(Packed, normalAndEmissive));
    attribute(2, GL_UNSIGNED_SHORT, false, offsetof(Packed, recordAndPaint));
}

VertexStore::Entry VertexStore::Add(const std::vector<Vertex>& vertices) {
    const Entry entry{static_cast<uint32_t>(_records.size()), static_cast<uint32_t>(_vertices.size())};
    // Even an empty shape gets a record. Growing the vector may move the records, so a reference
    // from record() must not be kept across Add.
    _records.emplace_back();
    for (const Vertex& v : vertices) {
        _vertices.push_back(
            {v.position,
             v.uv,
             {PackColor(v.color.r), PackColor(v.color.g), PackColor(v.color.b), PackColor(v.color.a)},
             {PackUnit(v.normal.x), PackUnit(v.normal.y), PackUnit(v.normal.z), PackUnit(v.emissive)},
             {static_cast<uint16_t>(entry.record), static_cast<uint16_t>(v.paint)}});
    }
    return entry;
}

void VertexStore::Clear() {
    _vertices.clear();
    _records.clear();
    // A fresh buffer, so as not to wait for the frame that still reads the old one.
    _sent = _room = 0;
}

void VertexStore::Upload() {
    UploadVertices();
    UploadRecords();
}

void VertexStore::UploadVertices() {
    if (_sent == _vertices.size()) return;
    const auto bytes = [](size_t count) { return static_cast<GLsizeiptr>(count * sizeof(Packed)); };
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    if (_vertices.size() > _room) {
        // With 1000 vertices there is room for 1500, so 400 more are simply appended. At 1600 the
        // storage is replaced with room for 2400 and, its contents being lost, everything is sent
        // again.
        _room = _vertices.size() * 3 / 2;
        _sent = 0;
        glBufferData(GL_ARRAY_BUFFER, bytes(_room), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, bytes(_sent), bytes(_vertices.size() - _sent), &_vertices[_sent]);
    _sent = _vertices.size();
}

void VertexStore::UploadRecords() {
    const size_t count = _records.size();
    if (count == 0) return;
    constexpr int kWidth = kRecordsPerRow * kTexelsPerRecord;
    // Rounds up, so 65 records take 2 rows. A first upload then makes a texture of 4 rows.
    const int rows = static_cast<int>(count + kRecordsPerRow - 1) / kRecordsPerRow;
    const bool grown = rows > _recordRows;
    if (grown) {
        _recordRows = rows * 2;
        // Fixed storage cannot grow, so the texture is replaced and recordTexture() has to be
        // asked again after Upload.
        _recordTexture = {};
        AllocateTexture(_recordTexture, GL_RGBA32F, kWidth, _recordRows, GL_NEAREST);
    }
    // A new texture is sent whole, its spare rows too.
    const int sent = grown ? _recordRows : rows;
    // OpenGL reads whole rows, so the vector is padded lest it read past the end. The count is put
    // back afterwards, since Add numbers new records by it.
    _records.resize(static_cast<size_t>(sent) * kRecordsPerRow);
    glBindTexture(GL_TEXTURE_2D, _recordTexture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kWidth, sent, GL_RGBA, GL_FLOAT, _records.data());
    _records.resize(count);
}

}  // namespace karn
