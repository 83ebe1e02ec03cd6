#pragma once

namespace Engine {

/// Registers the engine's render components with their serialized fields, so that scenes and
/// templates can hold them:
///   "Renderer" (abstract base): "sortingOrder"
///   "Camera": "orthographicSize", "backgroundColor", "viewport", "depth", "clearBackground",
///             "cullingMask"
///   "SpriteRenderer": "sprite", "color", "flipX", "flipY"
///   "Tilemap": "width", "height", "tiles", "tileSet"
///   "TilemapRenderer": "color"
///   "LineRenderer": "points", "width", "color", "useWorldSpace", "loop"
/// Calling it again changes nothing.
void RegisterRenderTypes();

/// Registers every engine type that scenes, templates and data assets may name: the render
/// components, the text label and the localize component, the UI canvas's components (see
/// RegisterUITypes) and the other engine parts' types. The executable calls it once at start-up, before any file is read;
/// calling it again changes nothing.
void RegisterEngineTypes();

}  // namespace Engine
