#include "shell/main/MainSceneGameManager.h"

#include "engine/core/RunState.h"

Constants::DinosaurType MainSceneGameManager::EcurrentDinosaurName = Constants::DinosaurType::Carnotaurus;
int MainSceneGameManager::beforeIdx = 0;
std::vector<Vec2> MainSceneGameManager::_savedPosition;
MainSceneGameManager::EcharacterName MainSceneGameManager::characterName = EcharacterName::ottu;
const RunState carouselState(MainSceneGameManager::EcurrentDinosaurName, MainSceneGameManager::beforeIdx,
                             MainSceneGameManager::_savedPosition, MainSceneGameManager::characterName);
