// The shared favourites and card usages at the root of every page: hearted
// techniques, hearted psychology cards, and where each card sits on the
// boards.

import { createContext, useCallback, useContext, useEffect, useMemo, useRef, type ReactNode } from "react";
import { pageStorage } from "../../../kit/storage";
import { ARC_UPDATED_EVENT, BOARD_LIST_KEY } from "../../../planner/model";
import { FAVOURITES_KEY, PSYCH_FAVOURITES_KEY, usagesFromBoardList, type CardUsage } from "../../model";
import { useStoredIds } from "./useStoredIds";

/** The hearted techniques. */
export interface FavouritesApi {
  favourites: ReadonlySet<number>;
  favouriteCount: number;
  isHydrated: boolean;
  isFavourite(id: number): boolean;
  toggleFavourite(id: number): void;
  clearFavourites(): void;
}

/** The hearted psychology cards. */
export interface PsychFavouritesApi {
  psychFavourites: ReadonlySet<number>;
  psychFavouriteCount: number;
  isHydrated: boolean;
  isPsychFavourite(id: number): boolean;
  togglePsychFavourite(id: number): void;
  clearPsychFavourites(): void;
}

/** Where cards sit on the boards. */
export interface ArcApi {
  getUsages(cardId: number): readonly CardUsage[];
}

const EMPTY: ReadonlySet<number> = new Set();
const noop = () => {};

const FavouritesContext = createContext<FavouritesApi>({
  favourites: EMPTY,
  favouriteCount: 0,
  isHydrated: false,
  isFavourite: () => false,
  toggleFavourite: noop,
  clearFavourites: noop,
});
const PsychFavouritesContext = createContext<PsychFavouritesApi>({
  psychFavourites: EMPTY,
  psychFavouriteCount: 0,
  isHydrated: false,
  isPsychFavourite: () => false,
  togglePsychFavourite: noop,
  clearPsychFavourites: noop,
});
const ArcContext = createContext<ArcApi>({ getUsages: () => [] });

/** Props of the three providers. */
export interface LibraryProviderProps {
  children: ReactNode;
  /** The browser storage (tests give a memory one). */
  storage?: Storage | null;
}

/** Holds the hearted techniques under "qm-favourites". */
export function FavouritesProvider({ children, storage }: LibraryProviderProps) {
  const s = useStoredIds(FAVOURITES_KEY, storage === undefined ? pageStorage() : storage);
  const value = useMemo<FavouritesApi>(
    () => ({
      favourites: s.ids,
      favouriteCount: s.ids.size,
      isHydrated: s.isHydrated,
      isFavourite: s.has,
      toggleFavourite: s.toggle,
      clearFavourites: s.clear,
    }),
    [s],
  );
  return <FavouritesContext.Provider value={value}>{children}</FavouritesContext.Provider>;
}

/** Holds the hearted psychology cards under "qm-psych-favourites". */
export function PsychFavouritesProvider({ children, storage }: LibraryProviderProps) {
  const s = useStoredIds(PSYCH_FAVOURITES_KEY, storage === undefined ? pageStorage() : storage);
  const value = useMemo<PsychFavouritesApi>(
    () => ({
      psychFavourites: s.ids,
      psychFavouriteCount: s.ids.size,
      isHydrated: s.isHydrated,
      isPsychFavourite: s.has,
      togglePsychFavourite: s.toggle,
      clearPsychFavourites: s.clear,
    }),
    [s],
  );
  return <PsychFavouritesContext.Provider value={value}>{children}</PsychFavouritesContext.Provider>;
}

/** Answers where a card sits on the stored boards; rebuilt lazily after another window or the planner writes them. */
export function ArcProvider({ children, storage }: LibraryProviderProps) {
  const store = storage === undefined ? pageStorage() : storage;
  const cache = useRef<Map<number, CardUsage[]> | null>(null);

  useEffect(() => {
    const stale = () => {
      cache.current = null;
    };
    window.addEventListener("storage", stale);
    window.addEventListener(ARC_UPDATED_EVENT, stale);
    return () => {
      window.removeEventListener("storage", stale);
      window.removeEventListener(ARC_UPDATED_EVENT, stale);
    };
  }, []);

  const getUsages = useCallback(
    (cardId: number): readonly CardUsage[] => {
      if (cache.current === null) {
        let text: string | null = null;
        try {
          text = store?.getItem(BOARD_LIST_KEY) ?? null;
        } catch {
          // No readable boards: no usages.
        }
        cache.current = usagesFromBoardList(text);
      }
      return cache.current.get(cardId) ?? [];
    },
    [store],
  );
  const value = useMemo(() => ({ getUsages }), [getUsages]);
  return <ArcContext.Provider value={value}>{children}</ArcContext.Provider>;
}

/** The three providers, favourites outside the usages, around every page. */
export function LibraryProviders({ children, storage }: LibraryProviderProps) {
  return (
    <FavouritesProvider storage={storage}>
      <PsychFavouritesProvider storage={storage}>
        <ArcProvider storage={storage}>{children}</ArcProvider>
      </PsychFavouritesProvider>
    </FavouritesProvider>
  );
}

/** The hearted techniques. */
export function useFavourites(): FavouritesApi {
  return useContext(FavouritesContext);
}

/** The hearted psychology cards. */
export function usePsychFavourites(): PsychFavouritesApi {
  return useContext(PsychFavouritesContext);
}

/** Where cards sit on the boards. */
export function useArcContext(): ArcApi {
  return useContext(ArcContext);
}
