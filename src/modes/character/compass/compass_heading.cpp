#include "modes/character/compass/compass_heading.h"

#include <algorithm>
#include <cmath>

namespace game::compass {

float SignedAngle(Vec2 from, Vec2 to) {
    const double lengths = std::sqrt(double(glm::dot(from, from)) * double(glm::dot(to, to)));
    if (lengths < 1e-15) return 0;
    const double cosine = std::clamp(double(glm::dot(from, to)) / lengths, -1.0, 1.0);
    const float angle = static_cast<float>(glm::degrees(std::acos(cosine)));
    const float cross = from.x * to.y - from.y * to.x;
    return cross >= 0 ? angle : -angle;
}

Vec3 StripPlace(float degrees, Vec3 low, Vec3 high) {
    return glm::mix(low, high, StripShare(degrees));
}

float StripShare(float degrees) {
    return std::clamp((degrees + 180) / 360, 0.0f, 1.0f);
}

std::vector<float> SideBySide(std::span<const float> wanted, float gap) {
    const int count = static_cast<int>(wanted.size());
    std::vector<int> order(count);
    for (int i = 0; i < count; ++i) order[i] = i;
    std::ranges::stable_sort(order, [&](int a, int b) { return wanted[a] < wanted[b]; });
    if (count > 1) gap = std::min(gap, 1.0f / static_cast<float>(count - 1));
    // Runs of markers that touch, in order along the strip: each run sits where its markers' wanted places
    // are on average, so that a pile spreads out evenly both ways about where it was.
    struct Run {
        int first, size;
        float sum; // of each marker's wanted place less its step within the run
    };
    const auto start = [gap](const Run& run) {
        return std::clamp(run.sum / static_cast<float>(run.size), 0.0f,
                          1.0f - gap * static_cast<float>(run.size - 1));
    };
    std::vector<Run> runs;
    for (int k = 0; k < count; ++k) {
        runs.push_back({k, 1, std::clamp(wanted[order[k]], 0.0f, 1.0f)});
        while (runs.size() > 1) {
            const Run& last = runs.back();
            const Run& before = runs[runs.size() - 2];
            if (start(before) + gap * static_cast<float>(before.size) <= start(last)) break;
            const Run merged{before.first, before.size + last.size,
                             before.sum + last.sum - gap * static_cast<float>(before.size * last.size)};
            runs.pop_back();
            runs.back() = merged;
        }
    }
    std::vector<float> places(count);
    for (const Run& run : runs) {
        for (int k = 0; k < run.size; ++k)
            places[order[run.first + k]] = start(run) + gap * static_cast<float>(k);
    }
    return places;
}

Vec2 GroundHeading(Quat rotation) {
    const Vec3 forward = rotation * Vec3(0, 0, 1);
    return {forward.x, forward.z};
}

} // namespace game::compass
