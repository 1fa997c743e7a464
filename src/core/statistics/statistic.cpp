/*
 * Keeps the shared numbers and texts in file-level variables, so every caller works on one set. A
 * read walks the three scopes in Mode order and stops at the first hit, while a write goes to one
 * chosen scope. ResetAll and ResetInScene each clear a part of this state, and Init puts back all
 * of it, including the public flag.
 */
#include "core/statistics/statistic.h"

#include <array>
#include <map>

#include "core/util/saturate.h"

namespace game {
namespace {

using Scope = std::map<std::string, int, std::less<>>;

std::array<Scope, 3> scopes; // by Mode, which is also the order of lookup
std::map<std::string, std::string, std::less<>> texts;
double secondsInPlay = 0;

Scope& ScopeOf(Statistic::Mode mode) {
    return scopes[static_cast<size_t>(mode)];
}

} // namespace

void Statistic::Init() {
    scopes = {};
    texts.clear();
    secondsInPlay = 0;
    IsShowAOA = true;
}

void Statistic::ResetAll() {
    LogDebug("Clear statistic");
    ScopeOf(Mode::InStage).clear();
    texts.erase(Timeplay);
    secondsInPlay = 0;
}

void Statistic::ResetInScene() {
    ScopeOf(Mode::InScene).clear();
    std::erase_if(texts, [](const auto& entry) { return entry.first != Timeplay; });
}

int Statistic::GetField(std::string_view key) {
    for (const Scope& scope : scopes) {
        if (const auto found = scope.find(key); found != scope.end()) return found->second;
    }
    return 0;
}

void Statistic::SetField(std::string_view key, int value, Mode mode) {
    // A mode outside the three scopes is ignored here, because ScopeOf indexes the array without a
    // check.
    if (static_cast<size_t>(mode) < scopes.size()) ScopeOf(mode)[std::string(key)] = value;
}

void Statistic::AddField(std::string_view key, int change, Mode mode) {
    // The sum starts from the first scope that holds the key, not necessarily the one written. If
    // only Global holds 5, adding 2 with InStage stores 7 there, which hides the 5 until ResetAll.
    SetField(key, SaturatingAdd(GetField(key), change), mode);
}

std::string Statistic::GetFieldsString(std::string_view key) {
    const auto found = texts.find(key);
    return found == texts.end() ? std::string() : found->second;
}

void Statistic::SetFieldsString(std::string_view key, std::string value) {
    texts[std::string(key)] = std::move(value);
}

double Statistic::SecondsInPlay() {
    return secondsInPlay;
}

void Statistic::CountSecondsInPlay(double seconds) {
    secondsInPlay += seconds;
}

void Statistic::StartCountingSecondsInPlay() {
    secondsInPlay = 0;
}

} // namespace game
