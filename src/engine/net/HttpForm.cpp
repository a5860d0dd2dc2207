/*
 * Appends escaped fields to one string, so an '&' or '=' inside a value cannot split it.
 */
#include "engine/net/HttpForm.h"

#include "engine/net/Url.h"

HttpForm& HttpForm::Add(std::string_view name, std::string_view value) {
    if (!_encoded.empty()) _encoded += '&';
    _encoded += Url::Escape(name) + '=' + Url::Escape(value);
    return *this;
}
