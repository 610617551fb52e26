/*
 * Starts, finds and shuts down the one store held in the application state; shutting down keeps
 * the store object, so a later StartStore initialises it again.
 */
#include "store/app_store.h"

#include "store/indexed_store.h"
#include "store/store_file.h"

namespace vk {

int StartStore(AppState& state) {
    if (!state.store) state.store = std::make_shared<IndexedStore>(RealStoreFiles());
    // Returns 0 when the store is already running, since initialising it twice is an error.
    if (state.store->Initialised()) return kStoreOk;
    return state.store->Initialise(kProgramStoreBuffers, kProgramStoreSlots, kProgramStoreSectors);
}

IndexedStore* RunningStore(AppState& state) {
    return state.store && state.store->Initialised() ? state.store.get() : nullptr;
}

int ShutDownStore(AppState& state) {
    IndexedStore* store = RunningStore(state);
    return store ? store->ShutDown() : kStoreOk;
}

}  // namespace vk
