import { useSyncExternalStore } from "react";
import { defaultSettings, type AppSettings } from "../model/defaultSettings";
import { getSettings, subscribeSettings } from "../settingsStore";

// Rendering outside a page (no store to read) shows the defaults; one
// shared record keeps that answer stable between renders.
let outsidePage: AppSettings | null = null;

function defaultsOutsidePage(): AppSettings {
  outsidePage ??= defaultSettings();
  return outsidePage;
}

/** The current settings in a component, rendered again after every change; the defaults outside a page. */
export function useAppSettings(): AppSettings {
  return useSyncExternalStore(subscribeSettings, getSettings, defaultsOutsidePage);
}
