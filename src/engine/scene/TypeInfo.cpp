/*
 * Matches content entries to registered component types, then loads or copies their fields through
 * codecs and finds methods or bases by key. Registration stores only the describing functions,
 * which OfComponent calls at lookup. Load, Copy and Cast work on untyped addresses, so the
 * instance must be a whole object of the described type.
 */
#include "engine/scene/TypeInfo.h"

#include <algorithm>

#include <fmt/format.h>

namespace {

// As a local static, the list is built on first use, so types can register while other files'
// statics are still being initialised.
std::vector<const TypeInfo& (*)()>& ComponentTypes() {
    static std::vector<const TypeInfo& (*)()> types;
    return types;
}

}  // namespace

bool MethodInfo::Accepts(std::span<const TypeKey> arguments) const {
    // The size test must come first, since `first` may not ask for more than there is. Parameters
    // {A} accept arguments {A, B}, but {A, B} do not accept {A}.
    return parameters.size() <= arguments.size() && std::ranges::equal(parameters, arguments.first(parameters.size()));
}

bool TypeInfo::RegisterComponent(const TypeInfo& (*describe)()) {
    ComponentTypes().push_back(describe);
    return true;
}

const TypeInfo& TypeInfo::OfComponent(const ContentNode& entry) {
    const TypeInfo* found = nullptr;
    std::vector<std::string_view> candidates;
    for (const auto describe : ComponentTypes()) {
        const TypeInfo& type = describe();
        if (!type.create || !type.IsCalled(entry.Key())) continue;
        // A full name wins at once, even if longer names also end in it.
        if (type.name == entry.Key()) return type;
        found = &type;
        candidates.push_back(type.name);
    }
    if (candidates.size() > 1) {
        entry.Fail(fmt::format("'{}' could be any of {}", entry.Key(), fmt::join(candidates, ", ")));
    }
    if (!found) {
        entry.Fail(
            fmt::format("unknown component '{}'; expected a component or one of name, use, active, position, "
                        "z, rotation, scale, children",
                        entry.Key()));
    }
    return *found;
}

bool TypeInfo::IsCalled(std::string_view shortName) const {
    // For "ui.menu.Button", both "Button" and "menu.Button" fit, but "ton" does not, as no dot
    // stands before it. Equal sizes are tested first because there is then no character before the
    // match to look at.
    return name.ends_with(shortName) &&
           (name.size() == shortName.size() || name[name.size() - shortName.size() - 1] == '.');
}

void TypeInfo::Load(void* instance, const ContentNode& fieldValues, const SceneObject* holder) const {
    for (const ContentNode& entry : fieldValues.Entries()) {
        const auto field = std::ranges::find(fields, entry.Key(), &FieldInfo::name);
        if (field == fields.end()) {
            std::vector<std::string_view> names;
            for (const FieldInfo& known : fields) names.push_back(known.name);
            entry.Fail(
                fmt::format("{} has no field '{}'; expected one of {}", name, entry.Key(), fmt::join(names, ", ")));
        }
        field->codec->load(field->locate(instance), entry, holder);
    }
}

void TypeInfo::Copy(void* to, const void* from, const CopyMap& copies) const {
    for (const FieldInfo& field : fields) {
        field.codec->copy(field.locate(to), field.locate(const_cast<void*>(from)), copies);
    }
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    const auto found = std::ranges::find(methods, methodName, &MethodInfo::name);
    return found == methods.end() ? nullptr : &*found;
}

void* TypeInfo::Cast(void* instance, TypeKey key) const {
    const auto found = std::ranges::find(facets, key, &Facet::key);
    return found == facets.end() ? nullptr : found->locate(instance);
}
