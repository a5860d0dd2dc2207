/*
 * Checks a pool of fixed size that hands out hidden copies of a prefab. ShowPoolObject takes the
 * first copy that is not in use and shows it. PooledPebble ties being in use to its object's
 * active flag, so hiding a copy frees it.
 */
#include "foundation/core/QelUtils.h"
#include "foundation/pool/TovanObjectPool.h"
#include "support/EngineTest.h"

using namespace TovanQel;
using namespace TovanUtilsQel;

namespace {

class PooledPebble : public Component, public ITovanPoolObject {
public:
    bool IsUse() const override { return object->IsActiveSelf(); }
    void SetIsUse(bool isUse) override { object->SetActive(isUse); }
    void Init() override { Hide(); }
    void Show() override { SetIsUse(true); }
    void Hide() override { SetIsUse(false); }

    COMPONENT(PooledPebble)
};

using TovanObjectPoolTest = EngineTest;

TEST_F(TovanObjectPoolTest, ShowsTheFirstFreeCopyAndNeverGrows) {
    const Ref<SceneObject> shelf = SceneObject::Create("shelf");
    const Ref<TovanObjectPool> pool = QelUtils::GenerateObjectPool({})->Init(Spawn<PooledPebble>()->object, shelf, 3);
    const auto show = [&] {
        const Ref<Component> item = pool->ShowPoolObject().As<Component>();
        // An exhausted pool returns an empty reference, reported here as -1 beside the warning.
        return item ? item->object->SiblingIndex() : -1;
    };
    EXPECT_THAT((std::vector{show(), show(), show(), show()}), ElementsAre(0, 1, 2, -1));
    EXPECT_THAT(Traced("warning"), ElementsAre("오브젝트 풀 사이즈를 늘려 주세요."));

    shelf->Child(1)->GetComponent<ITovanPoolObject>()->Hide();
    EXPECT_EQ(show(), 1);

    const Ref<PooledPebble> extra = Spawn<PooledPebble>("extra", shelf);
    extra->Init();
    // A copy added by hand is served like the others; Init hid it first, so it counts as free.
    pool->PoolList().push_back(extra->object);
    EXPECT_EQ(show(), 3);
}

}  // namespace
