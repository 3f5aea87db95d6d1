// The service worker that keeps every file of one build of the game (sw.js),
// and the new builds it fetches.
mergeInto(LibraryManager.library, {
  // The worker's registration once made, and whether the game has been told
  // of the new build that waits.
  $SiteUpdate: {registration: null, told: false},

  // A worker that has installed beside the one in use holds a new build,
  // whole (it checked every file against the build's sums): the game is
  // told. The first worker of a first visit has none in use beside it and
  // takes over at once, with nothing to tell. The browser is asked to look
  // for a new build now, past its cache, as well as when it would itself.
  register_service_worker__deps: ['$SiteUpdate'],
  register_service_worker: function () {
    if (!('serviceWorker' in navigator)) return;
    const tell = (registration) => {
      if (!registration.waiting || !registration.active || SiteUpdate.told) return;
      SiteUpdate.told = true;
      _cirrovane_new_version();
    };
    const follow = (registration, worker) => {
      if (!worker) return;
      worker.addEventListener('statechange', () => {
        if (worker.state === 'installed') tell(registration);
      });
    };
    navigator.serviceWorker.register('sw.js', {updateViaCache: 'none'}).then((registration) => {
      SiteUpdate.registration = registration;
      tell(registration);
      follow(registration, registration.installing);
      registration.addEventListener('updatefound', () => follow(registration,
                                                                registration.installing));
      return registration.update();
    }).catch(() => null);
  },

  take_over_waiting_worker__deps: ['$SiteUpdate'],
  take_over_waiting_worker: function () {
    const registration = SiteUpdate.registration;
    if (registration && registration.waiting) registration.waiting.postMessage('take-over');
  },
});
