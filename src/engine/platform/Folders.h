#pragma once

#include <string>
#include <string_view>

/// Where things lie on a desktop. None of these depends on the working directory, and none makes a folder.
namespace Folders {

/// The folder that holds the running program.
std::string Program();
/// For what the program stores: `name` in the user's data folder. Empty if the user has no home.
std::string UserData(std::string_view name);
/// For what the user sets: `name` in the user's config folder. Empty if the user has no home.
std::string UserConfig(std::string_view name);

}  // namespace Folders
