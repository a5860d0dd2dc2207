/*
 * Turns bindings written in content into listeners on an event, and copies them along with the
 * objects that hold them. Load finds the target and method and reads a fixed argument if one is
 * given; Attach then wraps the result in a callback and hands it to the event together with the
 * Binding itself. CopyAll reads those records back, points them at the copied objects and sends
 * them through Attach again.
 */
#include "engine/scene/Binding.h"

#include <fmt/core.h>

#include "engine/scene/Component.h"

namespace {

const MethodInfo& SetActiveMethod() {
    static const MethodInfo method = detail::DescribeMethod<SceneObject, &SceneObject::SetActive>("SetActive");
    return method;
}

void Attach(EventBase& event, Binding made) {
    const auto binding = std::make_shared<const Binding>(std::move(made));
    const auto call = [binding](EventBase::Arguments arguments) {
        // A method receives an array of pointers to values. One fixed value is therefore passed as
        // the address of a pointer to it, and that pointer has to live until the call below
        // returns.
        const void* given = binding->argument.get();
        if (given) arguments = &given;
        if (const auto component = binding->target.As<Component>()) {
            component->Call(*binding->method, arguments);
        } else {
            binding->method->invoke(binding->target.As<SceneObject>().Get(), arguments);
        }
    };
    event.Bind({binding->target, call}, binding);
}

Binding FindMethod(const SceneObject& object, const ContentNode& call) {
    const std::string_view text = call.Text();
    const size_t dot = text.rfind('.');
    for (const auto& component : object.OwnedComponents()) {
        const TypeInfo& type = component->Type();
        if (dot != std::string_view::npos && !type.IsCalled(text.substr(0, dot))) continue;
        // Without a dot, npos + 1 wraps to 0 and the whole text is the method name. In
        // Manager.Select the dot is at 7, so the name starts at 8.
        if (const MethodInfo* method = type.FindMethod(text.substr(dot + 1))) return {component.get(), method};
    }
    // Tried last, so a component that lists a SetActive of its own wins over the object's.
    if (text == SetActiveMethod().name) return {const_cast<SceneObject*>(&object), &SetActiveMethod()};
    call.Fail(fmt::format("no component of '{}' lists a method '{}'", object.Name(), text));
}

Binding Load(std::span<const TypeKey> eventArguments, const ContentNode& node, const SceneObject* holder) {
    node.AllowOnly({"on", "call", "with"});
    if (!holder) node.Fail("a data object cannot bind methods");
    const ContentNode* on = node.Find("on");
    Binding binding = FindMethod(on ? FollowPath(*on, holder) : *holder, node["call"]);
    if (const ContentNode* with = node.Find("with")) {
        const Codec* codec = binding.method->parameterCodec;
        if (!codec) with->Fail(fmt::format("'{}' does not take one value", binding.method->name));
        binding.argument = codec->create();
        codec->load(binding.argument.get(), *with, holder);
    } else if (!binding.method->Accepts(eventArguments)) {
        node.Fail(fmt::format("'{}' needs arguments that this event lacks; expected 'with'", binding.method->name));
    }
    return binding;
}

}  // namespace

void Binding::LoadAll(EventBase& event, std::span<const TypeKey> eventArguments, const ContentNode& node,
                      const SceneObject* holder) {
    if (node.IsMap()) return Attach(event, Load(eventArguments, node, holder));
    for (const ContentNode& item : node.Items()) Attach(event, Load(eventArguments, item, holder));
}

void Binding::CopyAll(EventBase& to, const EventBase& from, const CopyMap& copies) {
    for (const auto& original : from.Bindings()) {
        Binding copy{copies.Redirect({original->target.Get(), original->target.Id()}).As<Object>(), original->method};
        if (original->argument) {
            // The copy gets an argument of its own, because the codec receives the copy map and
            // references within the value may have to change.
            copy.argument = copy.method->parameterCodec->create();
            copy.method->parameterCodec->copy(copy.argument.get(), original->argument.get(), copies);
        }
        Attach(to, std::move(copy));
    }
}
