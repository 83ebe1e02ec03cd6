/*
 * Checks the JSON of scenes and object templates and creates world objects from it, in two stages.
 * Parser turns the JSON into a tree of ObjectNode, trying component fields on prototypes and
 * collecting their references, which CheckReferences tests once the ids of the file are known.
 * BuildObjects later walks that tree inside a world batch, queues the references of the live
 * components in a Scope and resolves them when the objects of that Scope exist. A template
 * instance gets a Scope of its own, nested in that of the file using it. The second stage relies
 * on the first: its lookups expect nodes and ids that have passed the check.
 */
#include "engine/serialization/SceneFormat.hpp"

#include <algorithm>
#include <optional>

#include "engine/FileSystem.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/serialization/Resources.hpp"

namespace Engine::SerializationDetail {
// Members of a component entry that ParseComponent handles itself. Both ReadFields calls get this
// list, so the checking pass and the building pass treat them alike.
const std::vector<std::string> kComponentReservedMembers = {"type", "id", "enabled"};

namespace {

// Parse refuses members not listed here, so a new member needs an entry as well as the code that
// reads it. "template" is absent because its presence sends the object to ParseInstance before
// this list is used.
const char* const kObjectMembers[] = {"name",     "id",       "active", "layer",      "tag",
                                      "position", "rotation", "scale",  "components", "children"};
// What an instance may say for itself; its layer, tag, rotation, scale, components and children
// come from the template.
const char* const kInstanceMembers[] = {"template", "id", "name", "position", "active"};

template <class List> bool Contains(const List& list, const std::string& name) {
    return std::any_of(std::begin(list), std::end(list), [&](const char* m) { return name == m; });
}

/// Records every reference met while checking a file, to check them once all ids are known.
struct RefToCheck {
    const ValueType* type;
    // A copy of the written reference, either an integer id or a path string.
    JsonValue value;
    Where where;
};

class CollectingReferences : public ReferenceReader {
public:
    explicit CollectingReferences(std::vector<RefToCheck>& out) : out_(out) {}
    void Read(const ValueType& type, void*, const JsonValue& value, const Where& where) override {
        // A null reference is valid and has no target to check. The address goes unused: the
        // prototype's reference stays unset.
        if (!value.IsNull()) out_.push_back({&type, value, where});
    }
    bool KeepsResources() const override { return false; }

private:
    std::vector<RefToCheck>& out_;
};

struct PathHit {
    // When the path ends at a template instance, this is the instance node itself and not the
    // template's root.
    const ObjectNode* node = nullptr;
    std::vector<const ObjectNode*> instances;  // template instances passed through, outermost first
};

/// Finds an object by a path of names from the file's roots, looking into template instances.
std::optional<PathHit> FindNode(const FileNodes& file, const std::string& path) {
    // Takes one name per round. With "Ship/Gun", where Ship is an instance, the first round finds
    // Ship, adds it to instances and moves on to the children of the template's root; the second
    // finds Gun there and returns it with instances holding Ship.
    PathHit hit;
    const std::vector<std::unique_ptr<ObjectNode>>* level = &file.roots;
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const ObjectNode* found = nullptr;
        // Among siblings of the same name the first one in file order is taken.
        for (auto& n : *level)
            if (n->EffectiveName() == part) {
                found = n.get();
                break;
            }
        if (!found) return std::nullopt;
        hit.node = found;
        // Returns before descending, so an instance that ends the path is not listed among those
        // passed through.
        if (slash == std::string::npos) return hit;
        start = slash + 1;
        const ObjectNode* content = found;
        // A template's root can itself be an instance, so one name may pass through several
        // templates. Each step is recorded because ResolveOne needs one nested Scope per step.
        while (content->instanceOf) {
            hit.instances.push_back(content);
            content = &content->instanceOf->Root();
        }
        level = &content->children;
    }
}

class Parser {
public:
    explicit Parser(FileNodes& file) : file_(file), collector_(refs_) {}

    // Fills the node from the JSON and recurses into children. The node must already be at its
    // final address, because the id table keeps pointers to it.
    void Parse(const JsonValue& j, ObjectNode& node, const std::string& parentPath) {
        std::string here =
            parentPath.empty() ? file_.file + ": root object" : file_.file + ": a child of '" + parentPath + "'";
        if (!j.IsObject()) Fail(here, "expected an object, got " + JsonKindName(j));
        if (j.Find("template")) {
            ParseInstance(j, node, parentPath);
            return;
        }
        NoReferences none;
        // The name is read ahead of the other members so that errors about them can give the
        // object's path; until then errors use the parent's.
        if (const JsonValue* it = j.Find("name"); it)
            ReadValue(ValueTypeOf<std::string>(), &node.name, *it, none, {here, "name"});
        node.path = parentPath.empty() ? node.name : parentPath + "/" + node.name;
        std::string where = ObjectWhere(node);
        for (const JsonValue::Member& m : j.GetObject())
            if (!Contains(kObjectMembers, m.first)) Fail(where, "unknown member '" + m.first + "'");
        ReadMember(j, "active", ValueTypeOf<bool>(), &node.active, where);
        ReadLayer(j, node, where);
        ReadMember(j, "tag", ValueTypeOf<std::string>(), &node.tag, where);
        ReadMember(j, "position", ValueTypeOf<Vec3>(), &node.position, where);
        ReadMember(j, "rotation", ValueTypeOf<float>(), &node.rotation, where);
        ReadMember(j, "scale", ValueTypeOf<Vec3>(), &node.scale, where);
        // Component index -1 marks an id that belongs to the object itself.
        ReadId(j, node, -1, where);

        if (const JsonValue* it = j.Find("components"); it) {
            if (!it->IsArray()) Fail(Where{where, "components"}.Text(), "expected an array, got " + JsonKindName(*it));
            for (size_t i = 0; i < it->Size(); ++i) ParseComponent(it->GetArray()[i], node, i, where);
        }
        if (const JsonValue* it = j.Find("children"); it) {
            if (!it->IsArray()) Fail(Where{where, "children"}.Text(), "expected an array, got " + JsonKindName(*it));
            for (const JsonValue& c : it->GetArray()) {
                // The node lives on the heap from the start: moving the unique_ptr into the list
                // leaves the address recorded in file_.ids valid.
                auto child = std::make_unique<ObjectNode>();
                Parse(c, *child, node.path);
                node.children.push_back(std::move(child));
            }
        }
    }

    // Call after the last root is parsed, so a reference may name something that stands later in
    // the file. It reports bad references while nothing has been created in the world.
    void CheckReferences() {
        for (const RefToCheck& r : refs_) {
            const std::string where = r.where.Text();
            const bool wantsComponent = r.type->kind == ValueKind::ComponentRef;
            if (r.value.IsInteger()) {
                int64_t id = r.value.GetInteger();
                auto it = file_.ids.find(id);
                if (it == file_.ids.end()) Fail(where, "no object or component has id " + std::to_string(id));
                const IdTarget& t = it->second;
                // An object reference may use any known id, even a component's: ResolveOne then
                // gives the component's owner.
                if (!wantsComponent) continue;
                if (t.component >= 0) {
                    const ComponentNode& cn = t.node->components[static_cast<size_t>(t.component)];
                    // The id fixes one component, so its own type must fit; another fitting
                    // component on the same object does not help.
                    if (!Accepts(*r.type, *cn.prototype))
                        Fail(where, "id " + std::to_string(id) + " is a '" + cn.type->Name() + "', not a '" +
                                        TypeDisplayName(r.type->targetType) + "'");
                } else if (!HasComponent(*r.type, t.node->Content())) {
                    Fail(where, "object '" + t.node->path + "' (id " + std::to_string(id) + ") has no '" +
                                    TypeDisplayName(r.type->targetType) + "'");
                }
                continue;
            }
            const std::string& path = r.value.GetString();
            auto hit = FindNode(file_, path);
            if (!hit) Fail(where, "no object at path '" + path + "'");
            const ObjectNode* node = hit->node;
            // Content() is needed because an instance node has no components of its own; they are
            // on the template's node.
            if (wantsComponent && !HasComponent(*r.type, node->Content()))
                Fail(where, "object '" + path + "' has no '" + TypeDisplayName(r.type->targetType) + "'");
        }
    }

private:
    std::string ObjectWhere(const ObjectNode& node) const { return file_.file + ": object '" + node.path + "'"; }

    static void ReadMember(const JsonValue& j, const char* name, const ValueType& type, void* address,
                           const std::string& where) {
        const JsonValue* it = j.Find(name);
        // An absent member leaves the value at the address as it was, which is how defaults
        // survive.
        if (!it) return;
        NoReferences none;
        ReadValue(type, address, *it, none, Where{where, name});
    }

    // An object's layer: its name, or its number as before names existed.
    static void ReadLayer(const JsonValue& j, ObjectNode& node, const std::string& where) {
        const JsonValue* it = j.Find("layer");
        if (!it) return;
        if (it->IsString()) {
            const std::string& name = it->GetString();
            // NameToLayer's negative result stands for an unknown name and must not reach the node
            // unreported.
            node.layer = LayerMask::NameToLayer(name);
            if (node.layer < 0) Fail(Where{where, "layer"}.Text(), "\"" + name + "\" names no layer");
            return;
        }
        ReadMember(j, "layer", ValueTypeOf<int>(), &node.layer, where);
        // Both ends are allowed: 0 and 31 pass, -1 and 32 are refused.
        if (node.layer < 0 || node.layer > 31) Fail(Where{where, "layer"}.Text(), "a layer is 0 to 31");
    }

    void ReadId(const JsonValue& j, const ObjectNode& node, int component, const std::string& where) {
        const JsonValue* it = j.Find("id");
        if (!it) return;
        if (!it->IsInteger()) Fail(Where{where, "id"}.Text(), "expected an integer, got " + JsonKindName(*it));
        int64_t id = it->GetInteger();
        // Objects and components share one set of ids per file. A template has its own FileNodes,
        // so id 1 there does not clash with id 1 in a scene that uses it. On a duplicate, emplace
        // keeps the first entry, which the error then names.
        auto [pos, fresh] = file_.ids.emplace(id, IdTarget{&node, component});
        if (!fresh) {
            const IdTarget& other = pos->second;
            std::string what = "object '" + other.node->path + "'";
            if (other.component >= 0)
                what = "component '" + other.node->components[static_cast<size_t>(other.component)].type->Name() +
                       "' of " + what;
            Fail(Where{where, "id"}.Text(), "id " + std::to_string(id) + " is already used by " + what);
        }
    }

    void ParseComponent(const JsonValue& c, ObjectNode& node, size_t index, const std::string& objectWhere) {
        std::string at = objectWhere + ": components[" + std::to_string(index) + "]";
        if (!c.IsObject()) Fail(at, "expected an object, got " + JsonKindName(c));
        const JsonValue* t = c.Find("type");
        if (!t || !t->IsString()) Fail(at, "expected a \"type\" member naming a component type");
        const std::string& typeName = t->GetString();
        const TypeInfo* type = TypeRegistry::Find(typeName);
        if (!type) Fail(objectWhere, "unknown component type '" + typeName + "'");
        if (type->Category() != TypeCategory::Component)
            Fail(objectWhere, "'" + typeName + "' is not a component type");
        ComponentNode cn;
        cn.type = type;
        cn.where = objectWhere + ": component '" + typeName + "'";
        // Has to come before CreateComponent below, which an abstract type cannot serve.
        if (!type->CanCreate()) Fail(cn.where, "component type '" + typeName + "' cannot be created (abstract)");
        ReadMember(c, "enabled", ValueTypeOf<bool>(), &cn.enabled, cn.where);
        // The JSON is kept because Build reads the fields again into each live component it
        // creates.
        cn.data = c;
        // The prototype serves checking: reading the fields into it finds bad values early, and
        // Accepts uses it to test whether a reference fits this component.
        cn.prototype = type->CreateComponent();
        ReadFields(*type, FieldAccess::MostDerived(*cn.prototype), c, collector_, Where{cn.where, ""},
                   kComponentReservedMembers);
        node.components.push_back(std::move(cn));
        // Read after the push, because the id table refers to the component by its index in the
        // list. cn has been moved from by now, so its place text is taken from the stored node.
        ReadId(c, node, static_cast<int>(node.components.size() - 1), node.components.back().where);
    }

    void ParseInstance(const JsonValue& j, ObjectNode& node, const std::string& parentPath) {
        std::string here =
            parentPath.empty() ? file_.file + ": root object" : file_.file + ": a child of '" + parentPath + "'";
        const JsonValue& t = *j.Find("template");
        if (!t.IsString()) Fail(Where{here, "template"}.Text(), "expected a resource path, got " + JsonKindName(t));
        const std::string& path = t.GetString();
        std::shared_ptr<Resource> r;
        // The template's own error is wrapped with the place in this file, so a fault several
        // templates deep shows the way to it.
        try {
            r = Resources::LoadResource(path);
        } catch (const std::exception& e) { Fail(here, "cannot load template '" + path + "': " + e.what()); }
        if (!r) Fail(here, "template '" + path + "' not found");
        // The cast is separate from the load so that a missing file and a resource of another type
        // get different messages.
        auto tpl = std::dynamic_pointer_cast<ObjectTemplate>(r);
        if (!tpl) Fail(here, "'" + path + "' is not an object template");
        // Tested before Root() is used below. A template reached again through its own content has
        // no nodes yet, and refusing it here stops endless nesting.
        if (!tpl->Nodes()) Fail(here, "template '" + path + "' contains an instance of itself");
        node.instanceOf = tpl;
        // The template's name is the default, so paths and lookups by name work for an instance
        // that gives none.
        node.name = tpl->Root().EffectiveName();
        NoReferences none;
        if (const JsonValue* it = j.Find("name"); it) {
            ReadValue(ValueTypeOf<std::string>(), &node.name, *it, none, {here, "name"});
            node.overridesName = true;
        }
        node.path = parentPath.empty() ? node.name : parentPath + "/" + node.name;
        std::string where = ObjectWhere(node);
        for (const JsonValue::Member& m : j.GetObject())
            if (!Contains(kInstanceMembers, m.first))
                Fail(where, "unknown member '" + m.first +
                                "' (an instance of a template overrides only name, position and active)");
        if (j.Find("position")) {
            ReadMember(j, "position", ValueTypeOf<Vec3>(), &node.position, where);
            node.overridesPosition = true;
        }
        // The flag records that the member was present: "active": true must be able to switch on
        // an object whose template is inactive, which the value alone could not tell from an
        // absent member.
        if (j.Find("active")) {
            ReadMember(j, "active", ValueTypeOf<bool>(), &node.active, where);
            node.overridesActive = true;
        }
        ReadId(j, node, -1, where);
    }

    // Tries the real assignment on a throwaway value, so the check agrees with what ResolveScope
    // does later. setObject returns false when the component does not fit.
    static bool Accepts(const ValueType& type, Component& c) {
        std::shared_ptr<void> scratch = type.create();
        return type.setObject(scratch.get(), &c);
    }

    // Looks at the node's own list, so callers pass the result of Content() and not an instance
    // node.
    static bool HasComponent(const ValueType& type, const ObjectNode& node) {
        return std::any_of(node.components.begin(), node.components.end(),
                           [&](const ComponentNode& cn) { return Accepts(type, *cn.prototype); });
    }

    FileNodes& file_;
    // CollectingReferences keeps a reference to this list, so the list is declared first and
    // outlives it.
    std::vector<RefToCheck> refs_;
    CollectingReferences collector_;
};

}  // namespace

// For an instance, ParseInstance has already stored either the overriding name or the template's.
const std::string& ObjectNode::EffectiveName() const { return name; }

// Follows instances down to the node that holds components and children. If A is an instance of a
// template whose root is an instance of another, the result is the root of that last template.
const ObjectNode& ObjectNode::Content() const {
    const ObjectNode* n = this;
    while (n->instanceOf) n = &n->instanceOf->Root();
    return *n;
}

JsonValue ReadJsonFile(const std::filesystem::path& file, const std::string& display) {
    std::string text;
    try {
        text = FileSystem::ReadAllText(file);
    } catch (const std::exception& e) { throw SerializationError(display + ": cannot be read: " + e.what()); }
    // Reading a file into objects recurses once per level: a file nested without bound would
    // overflow the stack instead of being refused (the parser stops at kMaxJsonDepth).
    static_assert(kMaxJsonDepth == JsonValue::MaxDepth);
    try {
        return JsonValue::Parse(text);
    } catch (const JsonDepthError&) {
        throw SerializationError(display + ": nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    } catch (const JsonError& e) {
        // Syntax errors and numbers out of range ("1e999") alike.
        throw SerializationError(display + ": malformed JSON: " + e.what());
    }
}

std::shared_ptr<FileNodes> ParseObjects(const JsonValue& objects, const std::string& file) {
    auto nodes = std::make_shared<FileNodes>();
    nodes->file = file;
    if (!objects.IsArray()) Fail(file + ": objects", "expected an array, got " + JsonKindName(objects));
    Parser parser(*nodes);
    for (const JsonValue& j : objects.GetArray()) {
        auto root = std::make_unique<ObjectNode>();
        parser.Parse(j, *root, "");
        nodes->roots.push_back(std::move(root));
    }
    // Waits for the last root, so the first one may refer to objects in it.
    parser.CheckReferences();
    return nodes;
}

std::shared_ptr<FileNodes> ParseTemplate(const JsonValue& root, const std::string& file) {
    auto nodes = std::make_shared<FileNodes>();
    nodes->file = file;
    Parser parser(*nodes);
    auto node = std::make_unique<ObjectNode>();
    parser.Parse(root, *node, "");
    nodes->roots.push_back(std::move(node));
    // Ids and paths are looked up in this file and the templates it contains, so a template cannot
    // refer to objects of a scene that uses it.
    parser.CheckReferences();
    return nodes;
}

// ---------------------------------------------------------------- building

namespace {

/// The objects built from one file (a scene, or one instance of a template).
struct Scope {
    // The nodes this Scope's objects come from. Instances of one template share its nodes, so each
    // needs its own Scope: in a shared one the second instance would replace the first in the maps
    // below.
    const FileNodes* file = nullptr;
    std::map<const ObjectNode*, SceneObject*> objects;
    // Keyed by node and index in its component list, the same pair that an IdTarget holds.
    std::map<std::pair<const ObjectNode*, int>, Component*> components;
    // The Scope of each template instance in this file, keyed by the instance node; ResolveOne
    // follows it to objects inside templates.
    std::map<const ObjectNode*, std::unique_ptr<Scope>> inner;
    struct Pending {
        const ValueType* type;
        // Points at the field inside the live component, so the component must still exist when
        // the Scope is resolved.
        void* address;
        JsonValue value;
        Where where;
    };
    std::vector<Pending> pending;
};

class PendingReferences : public ReferenceReader {
public:
    explicit PendingReferences(Scope& scope) : scope_(scope) {}
    void Read(const ValueType& type, void* address, const JsonValue& value, const Where& where) override {
        // Queued instead of set, because the target may come later in the file and not exist yet.
        if (!value.IsNull()) scope_.pending.push_back({&type, address, value, where});
    }

private:
    Scope& scope_;
};

void ResolveScope(Scope& scope);

// Creates the object for a node and its descendants under parent, and enters them in scope. top,
// when given, receives the object made for this node but not its children.
SceneObject* Build(World& world, const ObjectNode& n, Transform* parent, Scope& scope, std::vector<SceneObject*>* top) {
    if (n.instanceOf) {
        auto inner = std::make_unique<Scope>();
        inner->file = n.instanceOf->Nodes();
        if (!inner->file)
            throw SerializationError(scope.file->file + ": object '" + n.path + "': template is not loaded");
        Scope& in = *inner;
        // The Scope stays at the same heap address when its pointer is moved, so the reference
        // taken above remains valid.
        scope.inner[&n] = std::move(inner);
        SceneObject* root = Build(world, *in.file->roots.front(), parent, in, top);
        // The template's references are resolved within its own Scope, where its ids and paths
        // have their meaning.
        ResolveScope(in);
        // Overrides follow the inner Build, so the outermost one wins: if the template's root is
        // an instance renamed "B" and this node says "C", the object ends up as "C".
        if (n.overridesName) root->SetName(n.name);
        if (n.overridesPosition) root->GetTransform().SetLocalPosition(n.position);
        if (n.overridesActive) root->SetActive(n.active);
        // References to the instance node lead to the object made from the template's root.
        scope.objects[&n] = root;
        return root;
    }
    SceneObject* o = world.CreateObject(n.name, parent);
    // Recorded right after creation, so BuildObjects can destroy the object if a later step
    // throws.
    if (top) top->push_back(o);
    scope.objects[&n] = o;
    if (!n.active) o->SetActive(false);
    o->SetLayer(n.layer);
    o->SetTag(n.tag);
    Transform& t = o->GetTransform();
    t.SetLocalPosition(n.position);
    t.SetLocalRotation(n.rotation);
    t.SetLocalScale(n.scale);
    for (size_t i = 0; i < n.components.size(); ++i) {
        const ComponentNode& cn = n.components[i];
        Component* c = o->AddComponent(cn.type->CreateComponent(), cn.type->Name(), cn.type->ExecutionOrder());
        if (!cn.enabled) c->SetEnabled(false);
        scope.components[{&n, static_cast<int>(i)}] = c;
        PendingReferences refs(scope);
        // Plain values go straight into the live component; its references go to scope.pending.
        ReadFields(*cn.type, FieldAccess::MostDerived(*c), cn.data, refs, Where{cn.where, ""},
                   kComponentReservedMembers);
    }
    for (auto& child : n.children) Build(world, *child, &t, scope, nullptr);
    return o;
}

Object* ResolveOne(Scope& scope, const Scope::Pending& p) {
    const std::string where = p.where.Text();
    if (p.value.IsInteger()) {
        int64_t id = p.value.GetInteger();
        auto it = scope.file->ids.find(id);
        if (it == scope.file->ids.end()) Fail(where, "no object or component has id " + std::to_string(id));
        const IdTarget& t = it->second;
        if (t.component >= 0) {
            // at() relies on the whole Scope being built: an id in the file's table then has its
            // entry here.
            Component* c = scope.components.at({t.node, t.component});
            if (p.type->kind == ValueKind::ObjectRef) return &c->Owner();
            return c;
        }
        SceneObject* o = scope.objects.at(t.node);
        if (p.type->kind == ValueKind::ObjectRef) return o;
        // The id names an object but the field wants a component, so a fitting one is looked up on
        // that object; null is reported by ResolveScope.
        return p.type->findOn(*o);
    }
    const std::string& path = p.value.GetString();
    auto hit = FindNode(*scope.file, path);
    if (!hit) Fail(where, "no object at path '" + path + "'");
    Scope* s = &scope;
    // Goes one Scope deeper for each instance the path passed through. For "Ship/Gun" with Ship an
    // instance, this steps into Ship's Scope, and the lookup below finds the Gun of that instance
    // and not of another.
    for (const ObjectNode* inst : hit->instances) s = s->inner.at(inst).get();
    SceneObject* o = s->objects.at(hit->node);
    if (p.type->kind == ValueKind::ObjectRef) return o;
    return p.type->findOn(*o);
}

// Sets the queued references; call it once the Scope's objects and nested Scopes are built. A
// missing target and one of the wrong type give the same error.
void ResolveScope(Scope& scope) {
    for (const Scope::Pending& p : scope.pending) {
        Object* target = ResolveOne(scope, p);
        if (!target || !p.type->setObject(p.address, target))
            Fail(p.where.Text(), "the reference names no '" + TypeDisplayName(p.type->targetType) + "'");
    }
    scope.pending.clear();
}

}  // namespace

std::vector<SceneObject*> BuildObjects(World& world, const FileNodes& nodes, Transform* parent) {
    std::vector<SceneObject*> made;
    Scope scope;
    scope.file = &nodes;
    // Waking waits for the end of the batch, so components wake with their references set.
    world.BeginBatch();
    try {
        for (auto& root : nodes.roots) Build(world, *root, parent, scope, &made);
        // Resolves the references of the file itself; those inside templates were resolved as each
        // instance was built.
        ResolveScope(scope);
    } catch (...) {
        // Destroyed objects never wake: the batch's end skips them.
        for (SceneObject* o : made) world.Destroy(o);
        // The batch has to be closed on this path too, before the error goes on to the caller.
        world.EndBatch();
        throw;
    }
    world.EndBatch();
    // Holds the objects made from the file's roots, in file order; their descendants are reached
    // through them.
    return made;
}

}  // namespace Engine::SerializationDetail
