/*
 * Draws .vox files as pairs of small pictures on one sheet and saves it as a PNG. WritePreview
 * lays out the grid, loads one model at a time, and has DrawView fill two squares before DrawLabel
 * writes over them. DrawView asks a View for the colour at four points of each pixel. The View
 * casts a ray through the cells for that, and a second one towards the sun to find shadows. The
 * jobs share the sheet without a lock, because each writes only its own row.
 */
#include "forge/preview.h"

#include <fmt/core.h>
#include <stb_image_write.h>

#include <optional>

#include "engine/core/jobs.h"
#include "forge/kit/art.h"
#include "voxel/format/vox.h"

namespace rubble::forge {
namespace {

constexpr int kSheetWidth = 1920;
constexpr int kLabelScale = 2;
constexpr Color kBackdrop = Color::Hex(0xB9CBDA);
constexpr float kPitch = 24;
// The two yaws are 180 degrees apart, so the second view shows the sides that the first one hides.
constexpr float kFrontYaw = 212;
constexpr float kBackYaw = 32;

// The size has to be declared before the pixels, whose initialiser reads it. Rows are stored from
// the top without gaps, and the index is not checked.
struct Sheet {
    IVec2 size;
    std::vector<Color32> pixels = std::vector<Color32>(size.x * size.y, kBackdrop.ToBytes());

    Color32& operator[](IVec2 pixel) { return pixels[pixel.x + pixel.y * size.x]; }
};

Model LoadModel(const std::filesystem::path& path) {
    const VoxFile file = WithUpAxis(ReadVox(path), UpAxis::Y);
    Model model;
    for (const VoxPart& part : PartsOf(file)) {
        if (part.model == VoxPart::kNone) continue;
        for (const VoxVoxel voxel : file.models[part.model].voxels) {
            const Color32 color = file.ColorOf(voxel);
            // The three bytes are packed as 0xRRGGBB, so 185, 203, 218 becomes 0xB9CBDA. Alpha is
            // dropped.
            model.Dot(part.corner + voxel.position(), Paint(color.r << 16 | color.g << 8 | color.b));
        }
    }
    return model;
}

/// A model seen from one direction, without perspective, with the sun over the viewer's shoulder.
class View {
public:
    // The view keeps a reference to the model, which has to outlive it.
    View(const Model& model, Region shown, float yaw)
        : model_(model), shown_(shown), turn_(Euler(kPitch, yaw, 0)), toSun_(Euler(50, yaw - 48, 0) * -kForward) {
        const Vec3 size = shown.size();
        // Each product is the width of the box as projected on one side of the picture, and the
        // larger one has to fit. A width of 20 cells gives a span of 22.4, which leaves 1.2 free
        // at either edge.
        span_ = 1.12f * std::max(Dot(size, glm::abs(turn_ * kRight)), Dot(size, glm::abs(turn_ * kUp)));
    }

    /// The colour at a point of the picture, whose sides run from -0.5 to 0.5.
    Color At(Vec2 point) const {
        // Starting a whole diagonal behind the centre puts the eye outside the box from any
        // direction.
        const Vec3 eye = shown_.center() + turn_ * Vec3(point * span_, -Length(Vec3(shown_.size())));
        const std::optional<Hit> hit = Cast({eye, turn_ * kForward});
        return hit ? Color::FromBytes(model_[hit->cell].color()).Shaded(LightAt(*hit)) : kBackdrop;
    }

private:
    struct Hit {
        IVec3 cell;
        IVec3 normal;
        Vec3 point;
    };

    // Cells outside the shown region count as air, so a part that is cut away neither hides
    // anything nor casts a shadow.
    bool IsSolid(IVec3 cell) const { return shown_.Contains(cell) && model_[cell].solid(); }

    std::optional<Hit> Cast(Ray ray) const {
        const Vec3 toMin = (Vec3(shown_.min) - ray.origin) / ray.direction;
        const Vec3 toMax = (Vec3(shown_.max) - ray.origin) / ray.direction;
        const Vec3 enter = glm::min(toMin, toMax), leave = glm::max(toMin, toMax);
        const float end = std::min({leave.x, leave.y, leave.z});
        const IVec3 step = glm::sign(ray.direction);
        // The walk starts up to one unit before the box, so that entering its outermost cells is a
        // crossing too and yields a normal. A ray that begins inside starts at its own origin. The
        // starting cell itself is not tested.
        IVec3 cell = glm::floor(ray.At(std::max({0.0f, enter.x - 1, enter.y - 1, enter.z - 1})));
        while (true) {
            // These are the distances to the next cell face on each axis. From cell 4 that face is
            // at 5 when moving up and at 4 when moving down.
            const Vec3 next = (Vec3(cell + glm::max(step, 0)) - ray.origin) / ray.direction;
            const int axis = next.x <= next.y && next.x <= next.z ? 0 : next.y <= next.z ? 1 : 2;
            if (next[axis] > end) return std::nullopt;
            IVec3 normal;
            normal[axis] = -step[axis];
            cell -= normal;
            if (IsSolid(cell)) return Hit{cell, normal, ray.At(next[axis])};
        }
    }

    float LightAt(const Hit& hit) const {
        constexpr float kAmbient = 0.66f, kSkyLight = 0.08f, kSunLight = 0.42f, kTint = 0.05f, kLift = 0.01f;
        const Vec3 normal = hit.normal;
        // The point is lifted off the face so that the ray starts in the empty cell in front and
        // does not hit its own surface.
        const bool shadowed = Cast({hit.point + normal * kLift, toSun_}).has_value();
        const float sun = shadowed ? 0 : std::max(0.0f, Dot(normal, toSun_));
        // In shadow, a face turned up gets 0.66 + 0.08 = 0.74 and one turned down 0.58, before the
        // tint. The tint depends on the cell alone, so it is the same in both views.
        return (kAmbient + kSkyLight * normal.y + kSunLight * sun) * (1 - kTint * Hash(hit.cell));
    }

    const Model& model_;
    Region shown_;
    Quat turn_;
    Vec3 toSun_;
    float span_;
};

void DrawView(Sheet& sheet, IVec2 corner, int size, const View& view) {
    // No two samples share a row or a column, which smooths edges that are nearly level or
    // upright.
    const Vec2 kSamples[] = {{0.375f, 0.125f}, {0.875f, 0.375f}, {0.125f, 0.625f}, {0.625f, 0.875f}};
    ParallelFor(size, [&](int y) {
        for (int x = 0; x < size; ++x) {
            Color sum = kClear;
            for (const Vec2& sample : kSamples) {
                const Vec2 point = (Vec2(x, y) + sample) / static_cast<float>(size) - 0.5f;
                sum = sum + view.At({point.x, -point.y});
            }
            sheet[corner + IVec2(x, y)] = (sum * (1.0f / std::size(kSamples))).ToBytes();
        }
    });
}

void DrawLabel(Sheet& sheet, IVec2 corner, int width, std::string_view text) {
    constexpr std::size_t kLongestLabel = 60;
    const Model letters = Text(text.substr(0, kLongestLabel), kInk).Scaled(kLabelScale);
    letters.ForEach([&](IVec3 cell, Paint paint) {
        // Both axes are flipped: with a width of 640, a cell at x = 10 goes to column 310.
        const IVec2 pixel{width / 2 - cell.x, (kTextHeight + 1) * kLabelScale - cell.y};
        if (pixel.x >= 0 && pixel.x < width) sheet[corner + pixel] = paint.color();
    });
}

}  // namespace

void WritePreview(const std::filesystem::path& image, const std::vector<std::filesystem::path>& files,
                  const PreviewOptions& options) {
    const int count = static_cast<int>(files.size());
    const IVec2 tile{2 * options.size, options.size};
    // Views of 320 pixels make tiles of 640, so three fit across. Fewer files narrow the sheet,
    // and a tile wider than the sheet still gets a column.
    const int columns = std::clamp(kSheetWidth / tile.x, 1, count);
    Sheet sheet{tile * IVec2(columns, (count + columns - 1) / columns)};
    for (int index = 0; index < count; ++index) {
        const Model model = LoadModel(files[index]);
        const Region whole = model.bounds();
        Region back = whole;
        // The second view looks from low z, so raising the minimum opens the side that faces it.
        if (options.cutaway) back.min.z += whole.size().z / 3;

        const IVec2 corner = tile * IVec2(index % columns, index / columns);
        const IVec3 size = whole.size();
        DrawView(sheet, corner, options.size, View(model, whole, kFrontYaw));
        DrawView(sheet, corner + IVec2(options.size, 0), options.size, View(model, back, kBackYaw));
        DrawLabel(sheet, corner, tile.x,
                  fmt::format("{}  {} {} {}", files[index].stem().string(), size.x, size.y, size.z));
    }
    if (!stbi_write_png(image.c_str(), sheet.size.x, sheet.size.y, sizeof(Color32), sheet.pixels.data(), 0)) {
        throw std::runtime_error(fmt::format("{} cannot be written", image.string()));
    }
}

}  // namespace rubble::forge
