/*
 * Returns released objects through their holder and disposes of the registered pools in one pass.
 */
#include "scenes/chess/class_obj_pool.h"

namespace Torvik::Experimental::Chess {

void PooledClassObject::Release() {
    OnRelease();
    if (holder != nullptr) {
        holder->Release(*this);
    }
}

std::vector<ClassObjPoolBase*>& ClassObjPoolBase::instanceList() {
    static std::vector<ClassObjPoolBase*> pools;
    return pools;
}

void ClassObjPoolBase::AddInstance(ClassObjPoolBase& pool) {
    instanceList().push_back(&pool);
}

void ClassObjPoolBase::Dispose() {
    std::vector<ClassObjPoolBase*> pools;
    // Swapped out first, so a pool that registers during an OnDispose joins the emptied list and
    // leaves this loop's intact.
    pools.swap(instanceList());
    for (ClassObjPoolBase* pool : pools) {
        pool->OnDispose();
    }
}

}  // namespace Torvik::Experimental::Chess
