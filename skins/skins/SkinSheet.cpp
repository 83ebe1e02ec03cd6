/*
 * Turns PNG sheets into a dictionary of sprites by name. LoadFolder lists a content folder's
 * pictures and passes each loaded one to Cut, which slices it into numbered cells. Placeholder
 * does one such load and keeps the result for the rest of the program.
 */
#include "skins/skins/SkinSheet.hpp"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <vector>

#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/render/Sprite.hpp"

namespace Brem {

Services::SpriteDictionary SkinSheet::Cut(const Texture2D& sheet) {
    Services::SpriteDictionary out;
    if (!sheet) return out;
    // Integer division drops a partial cell at the edge: a sheet 70 pixels wide gives 4 columns
    // and its last 6 pixels are not used.
    const int columns = sheet->Width() / CellSize;
    const int rows = sheet->Height() / CellSize;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // The index depends on the sheet's width: with 4 columns, row 1 and column 2 give
            // "Hero_6", with 8 columns "Hero_10".
            const std::string name = std::string(SpritePrefix) + "_" + std::to_string(row * columns + column);
            out[name] = Engine::Sprites::FromImage(sheet, {column * CellSize, row * CellSize, CellSize, CellSize},
                                                   {0.5f, 0.0f}, Engine::kPixelsPerUnit, name);
        }
    }
    return out;
}

Services::SpriteDictionary SkinSheet::LoadFolder(const std::string& contentFolder) {
    Services::SpriteDictionary out;
    std::error_code ec;
    const std::filesystem::path folder = Engine::Application::ContentPath() / contentFolder;
    if (!std::filesystem::is_directory(folder, ec)) return out;
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".png")
            files.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so without the sort the winner among sprites of the
    // same name could vary. The order is by text: "10.png" comes before "2.png".
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) {
        try {
            for (auto& [name, sprite] : Cut(Engine::Sprites::LoadImage(contentFolder + "/" + file))) out[name] = sprite;
        } catch (const std::exception& e) {
            Engine::Console::Warning("Skin picture " + contentFolder + "/" + file + " left out: " + e.what());
        }
    }
    return out;
}

const Services::SpriteDictionary& SkinSheet::Placeholder() {
    static const Services::SpriteDictionary sheet = LoadFolder(std::string(SkinFolder) + "Placeholder");
    return sheet;
}

}  // namespace Brem
