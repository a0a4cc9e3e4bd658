import { DAZED_WAVE_FLAG, LIBRARY_ROUTES } from "./model/storyMarkerStyle";

/** Goes to a library page with its greeting asked for (the session flag set to "1"); a session storage that refuses is no reason not to go. */
export function openLibraryPage(page: keyof typeof LIBRARY_ROUTES, navigate: (route: string) => void): void {
  try {
    sessionStorage.setItem(DAZED_WAVE_FLAG, "1");
  } catch {
    // The page opens without its greeting.
  }
  navigate(LIBRARY_ROUTES[page]);
}
