#pragma once

#include <string>

#include "engine/core/Ref.h"

/// A label that any number of tweens can bear: a text, a number, an enum member or an object.
class TweenId {
public:
    TweenId() = default;
    TweenId(std::string text) : _text(std::move(text)) {}
    TweenId(const char* text) : _text(text) {}
    TweenId(int number) : _kind(&typeid(int)), _number(number) {}
    template <class Enum>
        requires std::is_enum_v<Enum>
    TweenId(Enum member) : _kind(&typeid(Enum)), _number(static_cast<int>(member)) {}
    TweenId(ObjectId object) : _object(object) {}
    TweenId(const Object* object) : _object(object->InstanceId()) {}
    template <class T>
    TweenId(const Ref<T>& object) : _object(object.Id()) {}

    bool operator==(const TweenId&) const = default;

private:
    const std::type_info* _kind = nullptr;
    int _number = 0;
    ObjectId _object;
    std::string _text;
};
