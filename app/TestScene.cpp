/*
 * Builds a small demonstration level in which the pictures are computed pixel by pixel.
 * BuildTestScene fills the world with a camera, a layered backdrop, a tilemap floor, decorations,
 * a coin and a walker, placing most of them through AddSprite. The painters count y from the top
 * row down and return a palette colour for each pixel. Sorting orders rise from -90 for the sun to
 * 10 for the walker and decide what covers what. Drift, Bob and Walker then move their objects
 * each frame, and the last relies on a ground height that matches the tilemap.
 */
#include "app/TestScene.hpp"

#include <cmath>
#include <cstdint>

#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Tilemap.hpp"
#include "engine/render/TilemapRenderer.hpp"

namespace App {

using namespace Engine;

namespace {

// --- palette ---
constexpr Color32 kSky = Color32::Hex(0x7ec4ea);
constexpr Color32 kSun = Color32::Hex(0xffe37a);
constexpr Color32 kSunGlow = Color32::Hex(0xfff3b8);
constexpr Color32 kCloud = Color32::Hex(0xffffff);
constexpr Color32 kCloudShade = Color32::Hex(0xd6ecf8);
constexpr Color32 kFarHill = Color32::Hex(0x9fd7b0);
constexpr Color32 kNearHill = Color32::Hex(0x6fb87a);
constexpr Color32 kNearHillTop = Color32::Hex(0x84c98c);
constexpr Color32 kGrass = Color32::Hex(0x6abe30);
constexpr Color32 kGrassDark = Color32::Hex(0x4b8f24);
constexpr Color32 kDirt = Color32::Hex(0x8a5a34);
constexpr Color32 kDirtDark = Color32::Hex(0x6e4427);
constexpr Color32 kDirtLight = Color32::Hex(0xa9744a);
constexpr Color32 kStone = Color32::Hex(0x9aa5b1);
constexpr Color32 kStoneLight = Color32::Hex(0xc3ccd5);
constexpr Color32 kStoneDark = Color32::Hex(0x6b7684);
constexpr Color32 kTrunk = Color32::Hex(0x7a4a2a);
constexpr Color32 kLeaves = Color32::Hex(0x3f8f3a);
constexpr Color32 kLeavesLight = Color32::Hex(0x58b04a);
constexpr Color32 kWood = Color32::Hex(0xb07a48);
constexpr Color32 kCoin = Color32::Hex(0xf5c542);
constexpr Color32 kCoinDark = Color32::Hex(0xc9961a);
constexpr Color32 kSkin = Color32::Hex(0xf2c49b);
constexpr Color32 kHair = Color32::Hex(0x4a2c1a);
constexpr Color32 kShirt = Color32::Hex(0xd9483b);
constexpr Color32 kPants = Color32::Hex(0x3b5bd9);
constexpr Color32 kShoes = Color32::Hex(0x2a2a3a);
constexpr Color32 kEye = Color32::Hex(0x1a1a2e);
// Flower picks with kind % 3, so a change in the number of colours must be made there too.
constexpr Color32 kPetal[] = {Color32::Hex(0xf06292), Color32::Hex(0xffd54f), Color32::Hex(0xba68c8)};
// Zero alpha: the painters return it outside a shape, which gives the sprite its outline.
constexpr Color32 kNone{0, 0, 0, 0};

// A repeatable scatter of values for speckles and tile variants.
uint32_t Hash(int x, int y) {
    // The casts to unsigned matter: overflow then wraps by definition, where signed overflow would
    // be undefined. The result depends on the inputs alone, so the art and the tile choice repeat
    // from run to run. Hash(0, 0) is 0.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

bool InEllipse(int x, int y, float cx, float cy, float rx, float ry) {
    // Adding 0.5 tests the pixel's centre, which keeps shapes symmetric: around cx = 10, columns 3
    // and 16 both lie 6.5 away. The radii must not be zero.
    float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
    return dx * dx + dy * dy <= 1.0f;
}

// --- art drawn in code ---

SpriteRef GrassTile(int variant) {
    return Sprites::Procedural(8, 8, [variant](int x, int y) {
        // About a third of the top row is left clear for a ragged edge. Hash(0, 0) is 0, so
        // variant 0 has a gap in its top left corner.
        if (y == 0) return (Hash(x, variant) % 3 == 0) ? kNone : kGrass;
        if (y == 1) return kGrass;
        if (y == 2) return (Hash(x, 7 + variant) % 2) ? kGrassDark : kGrass;
        if (y == 3) return (Hash(x, 11 + variant) % 3 == 0) ? kGrassDark : kDirt;
        uint32_t h = Hash(x + 17 * variant, y);
        // The first match wins: a hash of 99 divides by both 9 and 11 and comes out dark.
        return h % 9 == 0 ? kDirtDark : (h % 11 == 0 ? kDirtLight : kDirt);
    }, {0.5f, 0.5f}, "Grass");
}

SpriteRef DirtTile(int variant) {
    return Sprites::Procedural(8, 8, [variant](int x, int y) {
        // The variant shifts the sampled column by 31, so the tiles show different speckles from
        // one formula.
        uint32_t h = Hash(x + 31 * variant, y + 5);
        return h % 7 == 0 ? kDirtDark : (h % 13 == 0 ? kDirtLight : kDirt);
    }, {0.5f, 0.5f}, "Dirt");
}

SpriteRef StoneTile() {
    return Sprites::Procedural(8, 8, [](int x, int y) {
        // The dark edges are tested first, so the two corners shared with a light edge, (7, 0) and
        // (0, 7), are dark.
        if (y == 7 || x == 7) return kStoneDark;
        if (y == 0 || x == 0) return kStoneLight;
        return Hash(x, y) % 10 == 0 ? kStoneDark : kStone;
    }, {0.5f, 0.5f}, "Stone");
}

SpriteRef Sun() {
    return Sprites::Procedural(20, 20, [](int x, int y) {
        // The disc goes first; the larger ellipse then colours only the ring left around it, half
        // see-through.
        if (InEllipse(x, y, 10, 10, 7, 7)) return kSun;
        if (InEllipse(x, y, 10, 10, 9.5f, 9.5f)) return Color32(kSunGlow.r, kSunGlow.g, kSunGlow.b, 140);
        return kNone;
    }, {0.5f, 0.5f}, "Sun");
}

SpriteRef Cloud(int seed) {
    return Sprites::Procedural(32, 12, [seed](int x, int y) {
        // An odd seed raises the left puff by one pixel, from centre row 7 to 6. Seeds 0 and 2
        // draw the same cloud.
        float lift = static_cast<float>(seed % 2);
        bool in = InEllipse(x, y, 10, 7 - lift, 8, 5) || InEllipse(x, y, 19, 5, 9, 5) ||
                  InEllipse(x, y, 26, 8, 6, 4) || InEllipse(x, y, 16, 9, 14, 3);
        if (!in) return kNone;
        return y >= 9 ? kCloudShade : kCloud;
    }, {0.5f, 0.5f}, "Cloud");
}

SpriteRef Hills(int width, int height, float base, float a1, float f1, float a2, float f2, Color32 fill, Color32 top) {
    return Sprites::Procedural(width, height, [=](int x, int y) {
        // Surface height in pixels above the bottom. Keep base + a1 + a2 below the sprite height
        // or the peaks are cut flat: the far hills reach at most 34 + 9 + 5 = 48 of 64.
        float h = base + a1 * std::sin(x * f1) + a2 * std::sin(x * f2 + 1.3f);
        // Turns the height into a row counted from the top. For the far hills at x = 0 the height
        // is about 38.8, cut to 38, so the surface starts at row 64 - 38 = 26.
        int edge = height - static_cast<int>(h);
        if (y < edge) return kNone;
        return y < edge + 2 ? top : fill;
    }, {0.5f, 0.0f}, "Hills");
}

SpriteRef Tree() {
    return Sprites::Procedural(24, 32, [](int x, int y) {
        bool leaf = InEllipse(x, y, 12, 10, 10, 9) || InEllipse(x, y, 6, 15, 6, 5) || InEllipse(x, y, 18, 15, 6, 5);
        // Leaves are tested before the trunk, so the crown covers the trunk's upper end. Inside
        // the upper left ellipse about three pixels in four are light.
        if (leaf) return (InEllipse(x, y, 9, 7, 6, 5) && Hash(x, y) % 4) ? kLeavesLight : kLeaves;
        if (x >= 10 && x <= 13 && y >= 17) return (x == 13 || Hash(x, y) % 6 == 0) ? kDirtDark : kTrunk;
        return kNone;
    }, {0.5f, 0.0f}, "Tree");
}

SpriteRef Flower(int kind) {
    return Sprites::Procedural(5, 6, [kind](int x, int y) {
        if (y >= 3) return x == 2 ? kGrassDark : (y == 4 && (x == 1 || x == 3) ? kGrass : kNone);
        // The centre has to precede the petal test, which also covers (2, 1).
        if (x == 2 && y == 1) return Color32::Hex(0xfff3b8);
        bool petal = (y == 1 && x >= 1 && x <= 3) || (x == 2 && y <= 2);
        return petal ? kPetal[kind % 3] : kNone;
    }, {0.5f, 0.0f}, "Flower");
}

SpriteRef FencePost() {
    return Sprites::Procedural(3, 10, [](int x, int y) {
        if (y == 0 && x != 1) return kNone;
        return x == 2 ? kDirt : kWood;
    }, {0.5f, 0.0f}, "Post");
}

SpriteRef CoinSprite() {
    return Sprites::Procedural(6, 8, [](int x, int y) {
        if (!InEllipse(x, y, 3, 4, 3, 4)) return kNone;
        // The shine comes before the rim test; below it, the ellipse one pixel smaller leaves a
        // dark rim.
        if (x == 2 && y >= 2 && y <= 5) return Color32::Hex(0xfff3b8);
        return InEllipse(x, y, 3, 4, 2, 3) ? kCoin : kCoinDark;
    }, {0.5f, 0.5f}, "Coin");
}

// The walker, drawn facing right.
SpriteRef WalkerSprite() {
    // The rows run down the body: hair 0 to 1, face to 5, shirt to 9, trousers to 12, shoes 13.
    // The pivot is at the feet, so the object's y is the height it stands on.
    return Sprites::Procedural(10, 14, [](int x, int y) {
        if (y <= 1) return (x >= 2 && x <= 7) ? kHair : kNone;
        if (y <= 5) {
            if (x == 2 && y <= 3) return kHair;
            if (x < 2 || x > 7) return kNone;
            if (y == 3 && (x == 5 || x == 7)) return kEye;
            return kSkin;
        }
        if (y <= 9) {
            if (x >= 2 && x <= 7) return kShirt;
            if ((x == 1 || x == 8) && y >= 7) return kSkin;
            return kNone;
        }
        if (y == 10) return (x >= 2 && x <= 7) ? kPants : kNone;
        if (y <= 12) return (x == 2 || x == 3 || x == 6 || x == 7) ? kPants : kNone;
        return (x == 2 || x == 3 || x == 6 || x == 7) ? kShoes : kNone;
    }, {0.5f, 0.0f}, "Walker");
}

// --- behaviour ---

/// Drifts sideways and wraps around the view.
class Drift : public Component {
public:
    float speed = 0.5f;
    float wrapAt = 24;

protected:
    void Update() override {
        Vec3 p = GetTransform().Position();
        p.x += speed * GetWorld().GetTime().deltaTime;
        // Only the right edge is tested, so speed has to be positive for the wrap to work. At 24.1
        // the object continues from -23.9.
        if (p.x > wrapAt) p.x -= 2 * wrapAt;
        GetTransform().SetPosition(p);
    }
};

/// Floats up and down around where it started.
class Bob : public Component {
public:
    float height = 0.25f;
    float rate = 3;

protected:
    // The object must be in its final place before Start runs, because Update overwrites the
    // position from this point.
    void Start() override { origin_ = GetTransform().Position(); }
    void Update() override {
        float t = static_cast<float>(GetWorld().GetTime().time);
        GetTransform().SetPosition(origin_ + Vec3(0, height * std::sin(t * rate), 0));
    }

private:
    Vec3 origin_;
};

/// Walks between two points; the arrows or WASD steer it instead and the jump button hops.
class Walker : public Component {
public:
    // These bounds turn the automatic walk only; a steered walker may leave them.
    float minX = -8, maxX = 4;
    float speed = 3;
    float groundY = -8;

protected:
    void Start() override { renderer_ = GetComponent<SpriteRenderer>(); }
    void Update() override {
        float dt = GetWorld().GetTime().deltaTime;
        Vec3 p = GetTransform().Position();
        float steer = Input::GetAxis("Horizontal");
        // Steering overrides the patrol without changing direction_, so the patrol resumes with
        // its last direction.
        float dir = steer != 0 ? steer : direction_;
        p.x += dir * speed * dt;
        if (steer == 0) {
            // Sets the direction instead of flipping it, so a walker released far outside the
            // bounds, say at x = 10, heads back steadily rather than turning around every frame.
            if (p.x >= maxX) direction_ = -1;
            if (p.x <= minX) direction_ = 1;
        }
        // The hard limit for steered walking too; the floor runs from -21 to 21.
        p.x = std::clamp(p.x, -19.0f, 19.0f);
        // Jumps start only from the ground. With speed 9 against a pull of 30, the hop rises about
        // 81 / 60 = 1.35 units.
        if (Input::GetButtonDown("Jump") && p.y <= groundY) velocityY_ = 9;
        velocityY_ -= 30 * dt;
        p.y = std::max(groundY, p.y + velocityY_ * dt);
        // Clears the fall speed on the ground; otherwise the pull would add up while standing.
        if (p.y <= groundY) velocityY_ = 0;
        GetTransform().SetPosition(p);
        // The art faces right, so leftward movement mirrors it. Without a renderer the walker
        // still moves.
        if (renderer_ && dir != 0) renderer_->flipX = dir < 0;
    }

private:
    // Looked up once in Start and not owned, so the renderer must stay on the object as long as
    // the walker does.
    SpriteRenderer* renderer_ = nullptr;
    float direction_ = 1;
    float velocityY_ = 0;
};

// Returns the renderer so that callers can reach the new object through Owner() and add a
// behaviour.
SpriteRenderer* AddSprite(World& world, const std::string& name, SpriteRef sprite, Vec2 at, int order) {
    SceneObject* o = world.CreateObject(name);
    o->GetTransform().SetPosition(at);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->sortingOrder = order;
    return r;
}

}  // namespace

// Only adds objects and clears nothing, so a second call on the same world would double the scene.
void BuildTestScene(World& world) {
    SceneObject* cameraObject = world.CreateObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform().SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->backgroundColor = kSky.ToColor();

    AddSprite(world, "Sun", Sun(), {14, 7}, -90);
    const Vec2 clouds[] = {{-14, 7.5f}, {-2, 9}, {9, 6}};
    for (int i = 0; i < 3; ++i) {
        auto* c = AddSprite(world, "Cloud", Cloud(i), clouds[i], -80);
        // The speeds come to 0.3, 0.45 and 0.6, which keeps the clouds from moving as one.
        c->Owner().AddComponent<Drift>()->speed = 0.3f + 0.15f * i;
    }
    AddSprite(world, "Far Hills", Hills(336, 64, 34, 9, 0.027f, 5, 0.061f, kFarHill, kFarHill), {0, -9}, -70);
    AddSprite(world, "Near Hills", Hills(336, 40, 20, 6, 0.043f, 3, 0.11f, kNearHill, kNearHillTop), {0, -9}, -60);

    // The floor: four rows of ground across the view and a stone platform above it.
    SceneObject* ground = world.CreateObject("Ground");
    ground->GetTransform().SetPosition({-21, -12});
    auto* map = ground->AddComponent<Tilemap>();
    // The order is the tile index used below: 0 and 1 grass, 2 and 3 dirt, 4 stone.
    map->tileSet = {GrassTile(0), GrassTile(1), DirtTile(0), DirtTile(1), StoneTile()};
    map->Resize(42, 10);
    for (int x = 0; x < map->width; ++x) {
        // Rows count from the bottom: three of dirt, then grass in row 3. With the origin at -12
        // the surface lies at -8, which is also Walker's groundY. The walker does not consult the
        // map, so the two must change together.
        for (int y = 0; y < 3; ++y) map->SetTile(x, y, 2 + static_cast<int>(Hash(x, y) % 2));
        map->SetTile(x, 3, static_cast<int>(Hash(x, 3) % 2));
    }
    // Six stone tiles in row 8, columns 24 to 29, which puts the platform at x = 3 to 9 beneath
    // the coin.
    map->Fill(24, 8, 6, 1, 4);
    ground->AddComponent<TilemapRenderer>()->sortingOrder = -10;

    AddSprite(world, "Tree", Tree(), {-13, -8}, -20);
    const float flowers[] = {-16.5f, -9.5f, -6, 1.5f, 5.5f, 17};
    for (int i = 0; i < 6; ++i) AddSprite(world, "Flower", Flower(i), {flowers[i], -8}, -5);

    // A fence: posts with two rails drawn as lines.
    for (int i = 0; i < 4; ++i) AddSprite(world, "Post", FencePost(), {9.5f + 2.0f * i, -8}, -4);
    for (float railY : {-7.0f, -7.625f}) {
        auto* rail = world.CreateObject("Rail")->AddComponent<LineRenderer>();
        // The rail ends match the first and last posts: 9.5 and 9.5 + 2 * 3 = 15.5.
        rail->points = {{9.5f, railY, 0}, {15.5f, railY, 0}};
        rail->color = kWood.ToColor();
        rail->sortingOrder = -3;
    }

    // AddSprite places the coin before Bob can start, so it floats between y = -2.5 and -2.
    auto* coin = AddSprite(world, "Coin", CoinSprite(), {6, -2.25f}, 5);
    coin->Owner().AddComponent<Bob>();

    auto* walker = AddSprite(world, "Walker", WalkerSprite(), {-4, -8}, 10);
    walker->Owner().AddComponent<Walker>();
}

}  // namespace App
