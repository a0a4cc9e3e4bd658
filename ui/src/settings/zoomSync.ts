// The application zoom is a setting; the shell applies it to every web
// view. The shell applies the stored zoom itself at launch, so the page
// sends it only when it changes afterwards.

import { hostSetAppZoom } from "../bridge";
import type { SettingsStore } from "./createSettingsStore";
import type { AppSettings } from "./model/defaultSettings";
import { zoomStep } from "./model/zoomStep";
import { settingsStore } from "./settingsStore";

/** Asks the shell to zoom every web view to `percent`; failures are ignored. */
export function sendAppZoom(percent: number): void {
  // On a failure the web views keep their zoom; the setting is stored and applies at the next launch.
  void hostSetAppZoom(percent);
}

/** From now on, sends the zoom to the shell whenever the setting changes (never the zoom already in force); returns the function that stops. */
export function startZoomSync(store: SettingsStore = settingsStore, send: (percent: number) => void = sendAppZoom): () => void {
  let lastSeen = store.get().appearance.zoom;
  return store.subscribe(() => {
    const zoom = store.get().appearance.zoom;
    if (zoom === lastSeen) return;
    lastSeen = zoom;
    send(zoom);
  });
}

/** A zoom choice of the menu ("in", "out" or "reset") applied to the setting; returns the new record. */
export function applyZoomChoice(detail: unknown, store: SettingsStore = settingsStore): AppSettings {
  return store.update((s) => ({ ...s, appearance: { ...s.appearance, zoom: zoomStep(s.appearance.zoom, detail) } }));
}
