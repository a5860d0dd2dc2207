/*
 * Holds the untemplated part of reflection: reading a data file into a record, the list of data
 * object types, and adding a field to a TypeInfo.
 */
#include "engine/scene/Reflection.h"

#include "engine/core/Content.h"

void LoadDataObject(void* instance, const TypeInfo& type, const std::string& name) {
    const std::string ownKind = name + ".yaml";
    const ContentNode file = Content::ReadYaml(Content::Exists(ownKind) ? ownKind : name + ".data.yaml");
    if (file.Entries().size() != 1 || !type.IsCalled(file.Entries().front().Key())) {
        file.Fail("expected one entry, " + SimpleTypeName(*type.type));
    }
    type.Load(instance, file.Entries().front(), nullptr);
}

std::vector<DataObjectType>& DataObjectType::All() {
    // Local to the function, so that it exists as soon as the first registration asks for it
    // during static initialisation.
    static std::vector<DataObjectType> types;
    return types;
}

void detail::AddField(TypeInfo& info, std::string_view name, void* (*locate)(void*), const Codec& codec) {
    if (name.starts_with('_')) name.remove_prefix(1);
    info.fields.push_back({name, locate, &codec});
}
