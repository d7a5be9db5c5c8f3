/*
 * Walks a running game's scenes, turns what it finds into JSON text, and writes text out to files.
 * The record structs hold copies of the values and name their JSON keys in `Fields`, from which
 * `ToJson` works. The object dump and the stats line both gather objects through `AllObjects`, so
 * their counts agree for the same state of the game. Nothing is kept between calls.
 */
#include "driver/reports.h"

#include <unistd.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/json.h"
#include "engine/game.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"

namespace rubble {
namespace {

struct ObjectRecord {
    std::string path;
    bool active = false;
    std::string tag;
    Vec3 position;
    std::vector<std::string> components;
    std::optional<std::string> text;

    void Fields(Json& json) {
        json.Field("path", path);
        json.Field("active", active);
        json.Field("tag", tag);
        json.Field("position", position);
        json.Field("components", components);
        json.Field("text", text);
    }
};

struct DumpRecord {
    std::string scene;
    std::vector<ObjectRecord> objects;

    void Fields(Json& json) {
        json.Field("scene", scene);
        json.Field("objects", objects);
    }
};

struct StatsRecord {
    int frames = 0;
    float p50 = 0, p99 = 0, max = 0;
    int objects = 0;
    int bodies = 0;
    int errors = 0;
    int residentMegabytes = 0;

    void Fields(Json& json) {
        json.Field("frames", frames);
        json.Field("frame_ms_p50", p50);
        json.Field("frame_ms_p99", p99);
        json.Field("frame_ms_max", max);
        json.Field("objects", objects);
        json.Field("bodies", bodies);
        json.Field("errors", errors);
        json.Field("rss_mb", residentMegabytes);
    }
};

// Depth first, a parent before its children. It appends, so that several scenes can share one
// list.
void Collect(std::span<Object* const> trees, std::vector<const Object*>& objects) {
    for (const Object* object : trees) {
        objects.push_back(object);
        Collect(object->childList(), objects);
    }
}

// The pointers are borrowed from the scenes, so use them before the game runs on and may destroy
// an object.
std::vector<const Object*> AllObjects(Game& game) {
    std::vector<const Object*> objects;
    for (const Scene* scene : game.scenes().all()) Collect(scene->rootList(), objects);
    return objects;
}

ObjectRecord Describe(const Object& object) {
    // Fills the first four members in the order of their declaration; a member moved or inserted
    // there must be moved here too.
    ObjectRecord record{object.path(), object.active(), object.tag(), object.position()};
    for (const auto& component : object.componentList()) record.components.push_back(component->type().name());
    // Without a `Text` component the field stays unset, which is distinct from a text that is
    // empty.
    if (const Ref<Text> text = object.Get<Text>()) record.text = text->text();
    return record;
}

}  // namespace

// Both numbers count pages, and the first is read just to get past it. The shift comes after the
// product: 25600 pages of 4096 bytes are 104857600 bytes, so 100. If the file cannot be read, the
// result is 0.
int ResidentMegabytes() {
    long mappedPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return static_cast<int>(residentPages * sysconf(_SC_PAGESIZE) >> 20);
}

Result<std::string> DumpObjects(Game& game) {
    DumpRecord dump{game.scenes().active().name()};
    for (const Object* object : AllObjects(game)) {
        // JSON has no notation for NaN or infinity, so one such position fails the whole dump.
        if (!IsFinite(object->position())) return Failure{"the position of " + object->path() + " is not finite"};
        dump.objects.push_back(Describe(*object));
    }
    return ToJson(dump, JsonStyle::Indented);
}

Result<std::string> StatsLine(Game& game, const FrameTimes& times, int errors) {
    // Keeps three decimals: 16.66667 becomes 16.667. Percentile 100 serves as the maximum.
    const auto milliseconds = [&](int percent) { return std::round(times.Percentile(percent) * 1000) / 1000; };
    return ToJson(StatsRecord{.frames = times.count(),
                              .p50 = milliseconds(50),
                              .p99 = milliseconds(99),
                              .max = milliseconds(100),
                              .objects = static_cast<int>(AllObjects(game).size()),
                              .bodies = game.physics().bodyCount(),
                              .errors = errors,
                              .residentMegabytes = ResidentMegabytes()});
}

Status WriteReport(const std::filesystem::path& file, std::string_view contents) {
    // A folder that cannot be made shows up when the file is opened below. A bare file name has an
    // empty parent, which must not count as a failure.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    // The flush pushes buffered bytes out while the result can still be checked; an error on
    // closing would go unseen.
    if (!(std::ofstream(file, std::ios::binary) << contents).flush()) return Failure{"cannot write " + file.string()};
    return {};
}

void CollectComponentNames(Game& game, std::set<std::string>& names) {
    for (const Ref<Component>& component : game.FindAll<Component>(Search::Everything)) {
        names.insert(component->type().name());
    }
}

}  // namespace rubble
