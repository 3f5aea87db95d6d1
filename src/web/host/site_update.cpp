#include "host/site_update.h"

// The page's side, in site_update.js.
extern "C" {
void register_service_worker();
void take_over_waiting_worker();
}

namespace cirrovane::web {

void watch_site_updates() { register_service_worker(); }

void let_new_version_take_over() { take_over_waiting_worker(); }

}  // namespace cirrovane::web
