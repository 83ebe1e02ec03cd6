/*
 * Implements the ASCII text helpers by working byte by byte, without the locale, and the transform
 * helpers by forwarding to the engine's Transform.
 */
#include "services/util/StringExtensions.hpp"

#include "engine/Transform.hpp"

namespace Brem {

namespace {
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
char Lower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
}  // namespace

std::string StringExtensions::ToSnakeCase(std::string_view input) {
    std::string out;
    out.reserve(input.size() + input.size() / 2);
    for (size_t i = 0; i < input.size(); ++i) {
        // Each capital in a run gets its own underscore: "HTTPServer" gives "h_t_t_p_server".
        if (i > 0 && IsUpper(input[i])) out.push_back('_');
        out.push_back(Lower(input[i]));
    }
    return out;
}

std::string StringExtensions::FirstCharToUpper(std::string_view input) {
    // Needed because the code below writes to out[0].
    if (input.empty()) return "";
    std::string out(input);
    out[0] = Upper(out[0]);
    return out;
}

std::vector<Engine::Transform*> TransformExtensions::GetChildren(const Engine::Transform& transform) {
    return transform.Children();
}

// Starts from the current local position, so an axis left out keeps its value; passing only y = 2
// turns (1, 5, 3) into (1, 2, 3).
void TransformExtensions::SetLocalPosition(Engine::Transform& transform, std::optional<float> x, std::optional<float> y,
                                           std::optional<float> z) {
    transform.SetLocalPosition(Vector3Extensions::Set(transform.LocalPosition(), x, y, z));
}

}  // namespace Brem
