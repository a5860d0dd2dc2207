/*
 * Loads a packaged text by name and parses it into an `Xml` root, logging the text before the
 * parse.
 */
#include "foundation/data/XMLManager.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

Xml XMLManager::LoadXML(const std::string& fileName) const {
    const std::string path = "XML/" + fileName;
    // A path that is listed as it stands wins; otherwise "menu" loads "XML/menu.xml".
    const Asset<TextAsset> source = Resources::Load<TextAsset>(Resources::IsListed(path) ? path : path + ".xml");
    if (!source) return {};

    Log::Info("{}", source->text);
    std::optional<Xml> document = Xml::Parse(source->text);
    if (!document) Log::Error("{} is not well-formed XML", path);
    return std::move(document).value_or(Xml());
}
