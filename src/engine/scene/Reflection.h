/*
 * Builds the TypeInfo through which untyped code loads, copies and calls the members of a class.
 * RECORD gives the class a ListMembers that hands its members to a builder; TypeBuilder sorts them
 * into fields and methods and moves on to the nearest listed base. TypeOf does this once for a
 * type and keeps the result, so pointers into it stay valid. Signature hides a method's parameter
 * types behind one plain function that takes an array of pointers.
 */
#pragma once

#include "engine/scene/Authored.h"

/// Lists the fields of a plain struct that content fills, as a map of the same names:
///
///     struct Wave {
///         int count = 0;
///         RECORD(Wave, count)
///     };
///
/// A leading underscore is left out in content. What a base has listed is inherited.
#define RECORD(Name, ...)                                                 \
public:                                                                   \
    template <class Derived>                                              \
        requires(!std::is_same_v<Derived, Name>)                          \
    friend Name* NearestListedBase(Name*, Derived*) {                     \
        return nullptr;                                                   \
    }                                                                     \
    template <class Builder>                                              \
    static void ListMembers(Builder& builder) {                           \
        builder.template Inherit<Name>();                                 \
        __VA_OPT__(REFLECTION_RESCAN(REFLECTION_EACH(Name, __VA_ARGS__))) \
    }

/// A record with a file of its own, held as an `Asset`. The asset "tuning" is the file `tuning.data.yaml`, and
/// "gate.sounds" is `gate.sounds.yaml`; the file holds one map under the type's name.
#define DATA_OBJECT(Name, ...)                                   \
    RECORD(Name, __VA_ARGS__)                                    \
    static std::shared_ptr<Name> Load(const std::string& name) { \
        auto data = std::make_shared<Name>();                    \
        LoadDataObject(data.get(), TypeOf<Name>(), name);        \
        return data;                                             \
    }                                                            \
    inline static const bool IS_REGISTERED = DataObjectType::Register<Name>();

// Applies `builder.Add` to each of up to 86 members.
#define REFLECTION_EACH(Name, member, ...)        \
    builder.template Add<&Name::member>(#member); \
    __VA_OPT__(REFLECTION_AGAIN REFLECTION_PARENS(Name, __VA_ARGS__))
// Kept apart from REFLECTION_AGAIN, so that the call forms only in the next scan. A macro is not
// expanded again inside its own expansion, and this delay gets REFLECTION_EACH round that rule.
#define REFLECTION_PARENS ()
#define REFLECTION_AGAIN() REFLECTION_EACH
// Each level scans its text four times through the level below: 4, 16 and 64 scans, and one for
// the outermost macro, make 85. With the first expansion that gives 86 members; a longer list
// leaves macro names behind and does not compile.
#define REFLECTION_RESCAN(...) \
    REFLECTION_RESCAN2(REFLECTION_RESCAN2(REFLECTION_RESCAN2(REFLECTION_RESCAN2(__VA_ARGS__))))
#define REFLECTION_RESCAN2(...) \
    REFLECTION_RESCAN1(REFLECTION_RESCAN1(REFLECTION_RESCAN1(REFLECTION_RESCAN1(__VA_ARGS__))))
#define REFLECTION_RESCAN1(...) \
    REFLECTION_RESCAN0(REFLECTION_RESCAN0(REFLECTION_RESCAN0(REFLECTION_RESCAN0(__VA_ARGS__))))
#define REFLECTION_RESCAN0(...) __VA_ARGS__

void LoadDataObject(void* instance, const TypeInfo& type, const std::string& name);

namespace detail {

template <class T>
std::unique_ptr<Component> CreateComponent();

template <class Method>
struct Signature;

template <class Result, class Class, class... Parameters>
struct Signature<Result (Class::*)(Parameters...)> {
    // T is the class whose list is being built and may derive from Class. The untyped pointer was
    // made from a T, so it has to be cast back to T before the call converts it to a base that may
    // lie at another address.
    template <class T, auto METHOD>
    static MethodInfo Describe(std::string_view name) {
        const auto invoke = [](void* instance, const void* const* arguments) {
            return Invoke<METHOD>(*static_cast<T*>(instance), arguments, std::index_sequence_for<Parameters...>());
        };
        const Codec* codec = nullptr;
        // Only a method with exactly one parameter, of a type that content can hold, gets a codec.
        // For others it stays null, and a binding to them cannot use with.
        if constexpr (sizeof...(Parameters) == 1 && (Authorable<std::remove_cvref_t<Parameters>> && ...)) {
            codec = (&CODEC_OF<std::remove_cvref_t<Parameters>>, ...);
        }
        return {name, {TypeKeyOf<Parameters>()...}, codec, invoke};
    }

    template <auto METHOD, class T, size_t... INDEX>
    static std::optional<Routine> Invoke(T& instance, [[maybe_unused]] const void* const* arguments,
                                         std::index_sequence<INDEX...>) {
        const auto call = [&]() -> Result {
            // Arguments are matched by position and read as const, so a parameter that is a
            // non-const reference does not compile. A method without parameters never touches the
            // array, which may then be null.
            return (instance.*METHOD)(*static_cast<const std::remove_cvref_t<Parameters>*>(arguments[INDEX])...);
        };
        // A routine is handed back for the caller to start, as Component::Call does; any other
        // result is dropped.
        if constexpr (std::is_same_v<Result, Routine>) {
            return call();
        } else {
            call();
            return std::nullopt;
        }
    }
};

template <class Result, class Class, class... Parameters>
struct Signature<Result (Class::*)(Parameters...) const> : Signature<Result (Class::*)(Parameters...)> {};

template <class T, auto METHOD>
MethodInfo DescribeMethod(std::string_view name) {
    return Signature<decltype(METHOD)>::template Describe<T, METHOD>(name);
}

void AddField(TypeInfo& info, std::string_view name, void* (*locate)(void*), const Codec& codec);

/// Collects the lists of `T` and its bases into one `TypeInfo`.
template <class T>
struct TypeBuilder {
    template <class Listed>
    void Inherit() {
        // Facets are added from the class up to its bases, but fields and methods the other way
        // round: ListMembers calls Inherit before it adds its own members, so those of the topmost
        // base come first.
        info.facets.push_back({TypeKeyOf<Listed>(), [](void* instance) -> void* {
                                   return static_cast<Listed*>(static_cast<T*>(instance));
                               }});
        // Overload resolution prefers the nearest base among the friends that `RECORD` declares.
        if constexpr (requires(Listed* listed) { NearestListedBase(listed, listed); }) {
            using Base =
                std::remove_pointer_t<decltype(NearestListedBase(std::declval<Listed*>(), std::declval<Listed*>()))>;
            // The base calls Inherit for itself in turn, and the climb ends where no listed base
            // is found. The constraint in RECORD keeps a class from finding itself, which would
            // never end.
            Base::ListMembers(*this);
        }
    }

    template <auto MEMBER>
    void Add(std::string_view name) {
        if constexpr (std::is_member_function_pointer_v<decltype(MEMBER)>) {
            info.methods.push_back(DescribeMethod<T, MEMBER>(name));
        } else {
            using Value = std::remove_reference_t<decltype(std::declval<T&>().*MEMBER)>;
            static_assert(Authorable<Value>, "content cannot hold a field of this type; see Authored.h");
            // Captures nothing, as the member is a template argument, and so converts to the plain
            // function pointer that AddField takes.
            const auto locate = [](void* instance) -> void* { return &(static_cast<T*>(instance)->*MEMBER); };
            AddField(info, name, locate, CODEC_OF<Value>);
        }
    }

    static TypeInfo Build() {
        TypeBuilder builder{{TypeName(typeid(T)), &typeid(T)}};
        T::ListMembers(builder);
        if constexpr (std::is_base_of_v<Component, T>) {
            // The cast from Component to T may move the address, so it must happen while both
            // types are known and before the pointer becomes untyped.
            builder.info.instanceOf = [](Component* component) -> void* { return static_cast<T*>(component); };
            if constexpr (std::is_default_constructible_v<T>) builder.info.create = &CreateComponent<T>;
        }
        return std::move(builder.info);
    }

    TypeInfo info;
};

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    // Built at the first call; the language makes that initialisation happen once even if the
    // loader thread and another thread ask together.
    static const TypeInfo info = detail::TypeBuilder<T>::Build();
    return info;
}

template <class T>
    requires requires(detail::TypeBuilder<T>& builder) { T::ListMembers(builder); }
// Lets a record be a field of another record. The holder is passed on, so paths in the inner
// record start from the same scene object.
struct Authored<T> {
    static void Load(T& record, const ContentNode& node, const SceneObject* holder) {
        TypeOf<T>().Load(&record, node, holder);
    }
    static void Copy(T& to, const T& from, const CopyMap& copies) { TypeOf<T>().Copy(&to, &from, copies); }
};

/// Lets a check of the content load a data file by the type that the file itself names.
struct DataObjectType {
    static std::vector<DataObjectType>& All();

    template <class T>
    static bool Register() {
        // Keeps the address of TypeOf and does not call it, so no TypeInfo is built here during
        // static initialisation. The loaded record is dropped at once; the check needs only to see
        // whether loading fails.
        All().push_back({&TypeOf<T>, [](const std::string& name) { T::Load(name); }});
        return true;
    }

    const TypeInfo& (*describe)();
    void (*load)(const std::string& name);
};
