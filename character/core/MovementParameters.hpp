#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "character/core/MovementVariable.hpp"
#include "engine/Console.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/serialization/TypeRegistry.hpp"

// A movement implementation describes the parameters of its movement data once, in its class,
// after the members they go into:
//
//   class GroundMovement_Sprint : public GroundMovement {
//   public:
//       float speed = DefaultSpeed;
//       float boost = DefaultBoost;
//       bool canTurn = false;
//       // name, index, member, starting value (optional)
//       STRIDEKIT_MOVEMENT_DATA(GroundMovement_Sprint,
//                               (Speed, 0, speed, 5.0f),
//                               (Boost, 1, boost, 2.0f),
//                               (CanTurn, 2, canTurn))
//       Movement* Init(Character& c, const MovementData& data) override;
//   };
//
// From that one table come the class constants the movement data convention names (SpeedIndex,
// DefaultSpeed, MovementVariableCount: one past the highest index), the reading of the data in
// Init (ReadMovementData: the length check, then each parameter from the field of its kind at
// its index), the class's serialized fields (its members in the table, for the class placed
// directly in a scene) and the parameters' names in files: a family component may give its
// "movementData" as {"speed": 5, "boost": 2, "canTurn": true} instead of the list of entries.
//
// A table lists what its class's own Init reads at its own length check; entries that a base
// class reads at its check stay in the base's table. A member's type decides its entry's field:
// float, int, string, bool, Vec2, a scene object, a curve; an enumeration or a LayerMask is held
// in the int field (and named in files).
//
// A row's starting value is the parameter's one default: the member is initialised with it
// (`float speed = DefaultSpeed;`, the constant declared by the table below the member), and a test
// over every registered movement type checks that a fresh object holds every starting value.
//
// The length check reports "Invalid movement data." as an error; a class whose check or report
// differs declares a MovementDataRule.

namespace Stridekit {

class Movement;

/// The field of a MovementVariable that holds a parameter.
enum class MovementVariableField { Float, Int, String, Bool, Vector2, SceneObject, Curve };

/// How a movement's member is held in its MovementVariable.
template <class M, class Enable = void> struct MovementValue;
template <> struct MovementValue<float> {
    static constexpr MovementVariableField field = MovementVariableField::Float;
    static void Read(float& to, const MovementVariable& v) { to = v.FloatValue(); }
};
template <> struct MovementValue<int32_t> {
    static constexpr MovementVariableField field = MovementVariableField::Int;
    static void Read(int32_t& to, const MovementVariable& v) { to = v.IntValue(); }
};
template <> struct MovementValue<bool> {
    static constexpr MovementVariableField field = MovementVariableField::Bool;
    static void Read(bool& to, const MovementVariable& v) { to = v.BoolValue(); }
};
template <> struct MovementValue<std::string> {
    static constexpr MovementVariableField field = MovementVariableField::String;
    static void Read(std::string& to, const MovementVariable& v) { to = v.StringValue(); }
};
template <> struct MovementValue<Engine::Vec2> {
    static constexpr MovementVariableField field = MovementVariableField::Vector2;
    static void Read(Engine::Vec2& to, const MovementVariable& v) { to = v.Vector2Value(); }
};
template <> struct MovementValue<AnimationCurve> {
    static constexpr MovementVariableField field = MovementVariableField::Curve;
    static void Read(AnimationCurve& to, const MovementVariable& v) { to = v.CurveValue(); }
};
template <> struct MovementValue<Engine::Handle<Engine::SceneObject>> {
    static constexpr MovementVariableField field = MovementVariableField::SceneObject;
    static void Read(Engine::Handle<Engine::SceneObject>& to, const MovementVariable& v) { to = v.SceneObjectValue(); }
};
template <> struct MovementValue<Engine::LayerMask> {
    static constexpr MovementVariableField field = MovementVariableField::Int;
    static void Read(Engine::LayerMask& to, const MovementVariable& v) { to = v.IntValue(); }
};
template <class E> struct MovementValue<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr MovementVariableField field = MovementVariableField::Int;
    static void Read(E& to, const MovementVariable& v) { to = static_cast<E>(v.IntValue()); }
};

/// One parameter of a movement class's data.
struct MovementParameter {
    /// The member's name: the parameter's name in files and the class's serialized field.
    std::string_view name;
    int index = 0;
    MovementVariableField field = MovementVariableField::Float;
    /// The member's type (how an enumeration's or a mask's names are read and written).
    const Engine::ValueType* valueType = nullptr;
    /// Copies the entry into the member of `movement` (an object of the table's class).
    void (*read)(Movement& movement, const MovementVariable& entry) = nullptr;
    /// For a row with a starting value: whether the member of `movement` (an object of the table's
    /// class) holds it. A fresh object must, so that the class has one default per parameter.
    bool (*holdsStartingValue)(const Movement& movement) = nullptr;
};

/// The parameters of one movement class, as its STRIDEKIT_MOVEMENT_DATA lists them.
class MovementDataTable {
public:
    MovementDataTable(std::initializer_list<MovementParameter> parameters) : parameters_(parameters) {}
    const std::vector<MovementParameter>& Parameters() const { return parameters_; }
    /// Copies every parameter from its entry; `data` holds at least MovementVariableCount entries.
    void ReadAll(Movement& movement, const MovementData& data) const;

    /// Makes the table known under the class's registered name, for the parameters' names in files.
    static void Register(const std::string& typeName, const MovementDataTable& table);
    /// The parameters of a registered movement type and of its registered bases, a derived class's
    /// entry first where two share a name; empty for a type without movement data.
    static std::vector<MovementParameter> ParametersOf(std::string_view typeName);
    /// The registered name of every type with a table of its own, and that table.
    static std::vector<std::pair<std::string, const MovementDataTable*>> Registered();

private:
    std::vector<MovementParameter> parameters_;
};

/// The two forms of a family component's "movementData" in files: the stored list of entries and
/// the parameters by name (the implementation's table and its bases'); see TypeBuilder::FileForm.
struct MovementDataForms {
    /// {"movementType": T, "movementData": {name: value, ...}} to the list of entries, each named
    /// value in the field of its kind at its index (entries not named stay empty). Throws
    /// SerializationError for a name T does not have.
    static void ToStored(Engine::JsonValue& object);
    /// The list of entries to the names, when T has movement data, the list has T's length and
    /// holds nothing the names would lose; else the list stays.
    static void ToReadable(Engine::JsonValue& object);
};

/// How a movement class checks the length of its data, when not as the convention says (at least
/// MovementVariableCount entries, else the error "Invalid movement data."). Declared in the class:
///   static constexpr MovementDataRule<GroundMovement_Digital> DataRule{.message = "No speed has been set"};
template <class Owner> struct MovementDataRule {
    /// The report of data the class cannot read; nullptr when its Init reports the fault itself.
    const char* message = "Invalid movement data.";
    Engine::ConsoleLevel level = Engine::ConsoleLevel::Error;
    /// Only data of exactly MovementVariableCount entries is read.
    bool exactLength = false;
};

namespace MovementDataDetail {

constexpr int CountOf(std::initializer_list<int> indices) {
    int count = 0;
    for (int i : indices)
        if (i + 1 > count) count = i + 1;
    return count;
}

template <class P> struct MemberOf;
template <class M, class C> struct MemberOf<M C::*> {
    using Member = M;
    using Class = C;
};

/// `StartingValue` points at the row's starting value (the class's Default<Name>), or is nullptr.
template <class Owner, auto Member, auto StartingValue = nullptr>
MovementParameter Parameter(std::string_view name, int index) {
    using M = typename MemberOf<decltype(Member)>::Member;
    MovementParameter p;
    p.name = name;
    p.index = index;
    p.field = MovementValue<M>::field;
    p.valueType = &Engine::ValueTypeOf<M>();
    p.read = [](Movement& movement, const MovementVariable& entry) {
        MovementValue<M>::Read(static_cast<Owner&>(movement).*Member, entry);
    };
    if constexpr (!std::is_null_pointer_v<decltype(StartingValue)>) {
        p.holdsStartingValue = [](const Movement& movement) {
            return static_cast<const Owner&>(movement).*Member == *StartingValue;
        };
    }
    return p;
}

/// The class's own members in its table become its serialized fields (a base's members are the
/// base's fields).
template <class Owner, auto Member> void Describe(Engine::TypeBuilder<Owner>& t, const char* name) {
    if constexpr (std::is_same_v<typename MemberOf<decltype(Member)>::Class, Owner>) {
        if (!t.Info().FindField(name) || t.Info().FindField(name)->declaringType != &t.Info()) t.Field(name, Member);
    }
}

// The class's own rule (a base's rule is the base's alone).
template <class T> constexpr MovementDataRule<T> RuleOf() {
    if constexpr (requires { T::DataRule; }) {
        if constexpr (std::is_same_v<std::remove_cv_t<decltype(T::DataRule)>, MovementDataRule<T>>) return T::DataRule;
        else return {};
    } else {
        return {};
    }
}

void Report(const char* text, Engine::ConsoleLevel level);

/// A class that registers fields besides its movement data declares
/// `static void DescribeOwnFields(Engine::TypeBuilder<Class>&)`.
template <class C>
concept DescribesOwnFields = requires(Engine::TypeBuilder<C>& t) {
    C::DescribeOwnFields(t);
};
template <class C> void DescribeOwnFieldsOf(Engine::TypeBuilder<C>& t) {
    if constexpr (DescribesOwnFields<C>) C::DescribeOwnFields(t);
}

}  // namespace MovementDataDetail

/// Reads the parameters of T's own table from `data`: when it holds at least
/// T::MovementVariableCount entries, each member from the field of its kind at its index, and
/// true; otherwise T's report (by default the error "Invalid movement data."), nothing changed,
/// and false. Longer data is accepted (the surplus is ignored) unless T's rule asks for the exact
/// length.
template <class T> bool ReadMovementData(T& movement, const MovementData& data) {
    static_assert(std::is_same_v<typename T::MovementDataOwner, T>, "the class declares no movement data table");
    constexpr MovementDataRule<T> rule = MovementDataDetail::RuleOf<T>();
    const size_t count = static_cast<size_t>(T::MovementVariableCount);
    if (rule.exactLength ? data.size() != count : data.size() < count) {
        if (rule.message) MovementDataDetail::Report(rule.message, rule.level);
        return false;
    }
    T::OwnMovementData().ReadAll(movement, data);
    return true;
}

}  // namespace Stridekit

// ------------------------------------------------------------------ the table macro

#define STRIDEKIT_MD_PARENS ()
#define STRIDEKIT_MD_EXPAND(...) STRIDEKIT_MD_EXPAND3(STRIDEKIT_MD_EXPAND3(STRIDEKIT_MD_EXPAND3(__VA_ARGS__)))
#define STRIDEKIT_MD_EXPAND3(...) STRIDEKIT_MD_EXPAND2(STRIDEKIT_MD_EXPAND2(STRIDEKIT_MD_EXPAND2(__VA_ARGS__)))
#define STRIDEKIT_MD_EXPAND2(...) STRIDEKIT_MD_EXPAND1(STRIDEKIT_MD_EXPAND1(STRIDEKIT_MD_EXPAND1(__VA_ARGS__)))
#define STRIDEKIT_MD_EXPAND1(...) __VA_ARGS__
#define STRIDEKIT_MD_FOR_EACH(macro, ...) \
    __VA_OPT__(STRIDEKIT_MD_EXPAND(STRIDEKIT_MD_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define STRIDEKIT_MD_FOR_EACH_STEP(macro, row, ...) \
    macro row __VA_OPT__(STRIDEKIT_MD_FOR_EACH_AGAIN STRIDEKIT_MD_PARENS(macro, __VA_ARGS__))
#define STRIDEKIT_MD_FOR_EACH_AGAIN() STRIDEKIT_MD_FOR_EACH_STEP

#define STRIDEKIT_MD_CONSTANTS(Name, index, member, ...) \
    static constexpr int Name##Index = index;            \
    __VA_OPT__(static constexpr std::remove_cv_t<decltype(member)> Default##Name = __VA_ARGS__;)
#define STRIDEKIT_MD_INDEX(Name, index, member, ...) index,
#define STRIDEKIT_MD_ROW(Name, index, member, ...)                                               \
    ::Stridekit::MovementDataDetail::Parameter<MovementDataOwner, &MovementDataOwner::member        \
                                               __VA_OPT__(, &MovementDataOwner::Default##Name)>(#member, index),
#define STRIDEKIT_MD_FIELD(Name, index, member, ...) \
    ::Stridekit::MovementDataDetail::Describe<MovementDataOwner, &MovementDataOwner::member>(t, #member);

/// The movement data table of a movement class; see the top of this file.
#define STRIDEKIT_MOVEMENT_DATA(Class, ...)                                                                      \
    using MovementDataOwner = Class;                                                                             \
    STRIDEKIT_MD_FOR_EACH(STRIDEKIT_MD_CONSTANTS, __VA_ARGS__)                                                   \
    static constexpr int MovementVariableCount =                                                                 \
        ::Stridekit::MovementDataDetail::CountOf({STRIDEKIT_MD_FOR_EACH(STRIDEKIT_MD_INDEX, __VA_ARGS__)});      \
    static const ::Stridekit::MovementDataTable& OwnMovementData() {                                             \
        static const ::Stridekit::MovementDataTable table{STRIDEKIT_MD_FOR_EACH(STRIDEKIT_MD_ROW, __VA_ARGS__)}; \
        return table;                                                                                            \
    }                                                                                                            \
    static void DescribeMovementData(::Engine::TypeBuilder<Class>& t) {                                          \
        STRIDEKIT_MD_FOR_EACH(STRIDEKIT_MD_FIELD, __VA_ARGS__)                                                   \
        ::Stridekit::MovementDataTable::Register(t.Info().Name(), OwnMovementData());                            \
    }                                                                                                            \
    static void Describe(::Engine::TypeBuilder<Class>& t) {                                                      \
        DescribeMovementData(t);                                                                                 \
        ::Stridekit::MovementDataDetail::DescribeOwnFieldsOf<Class>(t);                                          \
    }
