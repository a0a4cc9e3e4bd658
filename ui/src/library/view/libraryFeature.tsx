// The library's part of the application: its pages in the main window and
// the providers every page shares.

import type { ReactNode } from "react";
import { LibraryProviders } from "./favourites/FavouritesProviders";
import { FavouriteToastProvider } from "./favourites/FavouriteToast";
import { FavouritesPage } from "./pages/FavouritesPage";
import { HelpPage } from "./help/HelpPage";
import { NamesPage } from "./names/NamesPage";
import { SeaPage } from "./psychology/SeaPage";
import { areaOf } from "../model";

/** What a page of the window is given. */
export interface LibraryPageProps {
  pathname: string;
  search: string;
}

/** The favourites, their toast and the card usages, around every page. */
export function LibraryRoot({ children }: { children: ReactNode }) {
  return (
    <LibraryProviders>
      <FavouriteToastProvider>{children}</FavouriteToastProvider>
    </LibraryProviders>
  );
}

const isSeaPath = (p: string) => /^\/sea\/[^/]+$/.test(p) && areaOf(p.split("/")[2]) !== null;

/** The library's record for the shell's list of features. */
export const libraryFeature = {
  id: "library",
  providers: [LibraryRoot],
  pages: [
    { id: "sea", matches: isSeaPath, component: SeaPage },
    { id: "names", matches: (p: string) => p === "/names", component: NamesPage },
    { id: "favourites", matches: (p: string) => p === "/favourites", component: FavouritesPage },
    { id: "help", matches: (p: string) => p === "/help", component: HelpPage },
  ],
} as const;
