#pragma once

#include "engine/storage/Xml.h"
#include "foundation/core/Singleton.h"

class XMLManager : public Tovan::Singleton<XMLManager> {
public:
    /// The root element of the packaged text "XML/" + `fileName`. One that is missing or malformed logs an error
    /// and gives an element without name, text or children.
    Xml LoadXML(const std::string& fileName) const;

    COMPONENT(XMLManager)
};
