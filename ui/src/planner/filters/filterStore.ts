// The page's filters and spotlight: one store the matrix, the board, Glance
// and the Manuscript read, and the owners of arcs, objects, days and the
// locations panel write. Nothing here is saved with the project.

import {
  NO_FILTERS,
  clearFacet,
  toggleFacet,
  toggleLocationFocus,
  type FilterState,
  type SetFacet,
  type Spotlight,
  type SpotlightInputs,
} from "../model";

/** Everything the store holds. */
export interface FilterPageState {
  readonly filters: FilterState;
  readonly spotlight: Spotlight | null;
  /** What other owners supply: story days, arc items, story objects. */
  readonly inputs: SpotlightInputs;
  readonly matrixOpen: boolean;
}

const INITIAL: FilterPageState = { filters: NO_FILTERS, spotlight: null, inputs: {}, matrixOpen: false };

/** The filter store of one page. */
export class FilterStore {
  private state: FilterPageState = INITIAL;
  private readonly listeners = new Set<() => void>();

  get = (): FilterPageState => this.state;

  subscribe = (fn: () => void): (() => void) => {
    this.listeners.add(fn);
    return () => void this.listeners.delete(fn);
  };

  private set(next: FilterPageState): void {
    if (next === this.state) return;
    this.state = next;
    for (const fn of [...this.listeners]) fn();
  }

  private setFilters(filters: FilterState): void {
    this.set({ ...this.state, filters });
  }

  toggle(facet: SetFacet, value: string): void {
    this.setFilters(toggleFacet(this.state.filters, facet, value));
  }

  clearFacet(facet: SetFacet | "locationFocus"): void {
    this.setFilters(clearFacet(this.state.filters, facet));
  }

  clearAll(): void {
    this.setFilters(NO_FILTERS);
  }

  toggleLocationFocus(name: string | null): void {
    this.setFilters(toggleLocationFocus(this.state.filters, name));
  }

  setSpotlight(spotlight: Spotlight | null): void {
    const now = this.state.spotlight;
    if (now === spotlight || (now && spotlight && now.kind === spotlight.kind && now.id === spotlight.id)) return;
    this.set({ ...this.state, spotlight });
  }

  provideInputs(inputs: Partial<SpotlightInputs>): void {
    this.set({ ...this.state, inputs: { ...this.state.inputs, ...inputs } });
  }

  openMatrix(open = true): void {
    if (this.state.matrixOpen !== open) this.set({ ...this.state, matrixOpen: open });
  }

  /** A project opened or created: its filters, spotlight and open matrix are gone; the owners' inputs stay. */
  resetForProject(): void {
    this.set({ ...INITIAL, inputs: this.state.inputs });
  }
}

/** The store of this window's planner page. */
export const pageFilters = new FilterStore();

/** Spotlights an arc item ("sq", "pp", "kn") or a story object ("ob"), or ends the spotlight with null. */
export function setSpotlight(spotlight: Spotlight | null): void {
  pageFilters.setSpotlight(spotlight);
}

/** The locations panel's focus: picking the focused location again clears it. */
export function toggleLocationFocusFilter(name: string | null): void {
  pageFilters.toggleLocationFocus(name);
}

/** What an owner gives the filters: the story-day key of a beat, the arc items or the story objects (page form). */
export function provideFilterInputs(inputs: Partial<SpotlightInputs>): void {
  pageFilters.provideInputs(inputs);
}

/** Opens the filter matrix (the toolbar's Filter button, the menu). */
export function openFilterMatrix(): void {
  pageFilters.openMatrix(true);
}
