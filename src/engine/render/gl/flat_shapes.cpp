/*
 * Uploads a draw list's points once and then draws its batches in order, each with the variant of
 * the `flat` program that its state asks for. Masks live in the lowest stencil bit: shapes first
 * mark it with colour writes off, and later batches are tested against the marks. The renderer's
 * outlines use the same three stencil functions. Whoever calls BeginStencil must get to
 * EndStencil, or the stencil test stays on for later drawing.
 */
#include "engine/render/gl/flat_shapes.h"

#include <epoxy/gl.h>

namespace rubble::gl {
namespace {

using Masking = DrawList::Masking;
using Point = DrawList::Point;

const Rect kEverywhere{Vec2(-1e9f), Vec2(1e9f)};

std::string SwitchesFor(const DrawList::State& state) {
    std::string switches;
    if (state.kind == DrawList::Kind::Box) switches += "BOX ";
    if (state.kind == DrawList::Kind::Glyph) switches += "GLYPH ";
    if (state.texture) switches += "TEXTURED ";
    if (state.masking == Masking::Write) switches += "MASK ";
    return switches;
}

void SetMasking(const DrawList::State& state, const DrawList::State& before) {
    // A mask without shapes has no batch, and must still replace the one before it.
    if (state.mask != before.mask) BeginStencil();
    // Masking::Write has no line here: it keeps the state that BeginStencil set up when the mask
    // changed.
    if (state.masking == Masking::None) EndStencil();
    if (state.masking == Masking::Inside) ApplyStencil(MaskSide::Inside);
    if (state.masking == Masking::Outside) ApplyStencil(MaskSide::Outside);
}

}  // namespace

FlatShapes::FlatShapes()
    : points_(sizeof(Point), {{2, Attribute::Type::Float, offsetof(Point, position)},
                              {2, Attribute::Type::Float, offsetof(Point, uv)},
                              {4, Attribute::Type::Byte, offsetof(Point, color)},
                              {4, Attribute::Type::Byte, offsetof(Point, edgeColor)},
                              {4, Attribute::Type::Float, offsetof(Point, place)},
                              {3, Attribute::Type::Float, offsetof(Point, shape)}}) {}

void FlatShapes::Draw(const DrawList& list, const Mat4& toClip, Device& device) const {
    if (list.points().empty()) return;
    glDisable(GL_CULL_FACE);
    points_.Fill(list.points());
    DrawList::State before;
    for (const auto& [state, first, count] : list.batches()) {
        SetMasking(state, before);
        const Program& program = device.Use("flat", SwitchesFor(state));
        const Rect clip = state.clip.value_or(kEverywhere);
        program.Set("toClip", toClip);
        program.Set("clip", Vec4(clip.min, clip.max));
        if (state.texture) device.Bind(state.texture);
        // An empty clip skips only the drawing. The stencil must be set up all the same, so that a
        // mask clipped to nothing still wipes out the marks of the one before.
        if (!clip.empty()) glDrawArrays(GL_TRIANGLES, first, count);
        before = state;
    }
    EndStencil();
    glEnable(GL_CULL_FACE);
}

void BeginStencil() {
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    // Each fragment sets the bit to 1, even where the depth test fails, so hidden parts of a shape
    // are marked too.
    glStencilFunc(GL_ALWAYS, 1, 1);
    glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
}

void ApplyStencil(MaskSide side) {
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(side == MaskSide::Inside ? GL_EQUAL : GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void EndStencil() {
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

}  // namespace rubble::gl
