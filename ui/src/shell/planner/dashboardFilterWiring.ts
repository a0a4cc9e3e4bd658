// The planner's filters as the Dashboard's state carries them: the chosen
// characters and the location focus. The filter store also holds the
// spotlight, the owners' inputs and the other facets, which change often and
// are none of the Dashboard's business, so only these two wake the state.

import type { FilterStore } from "../../planner/filters";

export interface DashboardFilterParts {
  activeCharFilters: readonly string[];
  activeLocationFilter: string | null;
}

export interface DashboardFilterWiring {
  parts(): DashboardFilterParts;
  /** Calls `changed` when the chosen characters or the location focus change; answers the function that stops. */
  watch(changed: () => void): () => void;
}

export function dashboardFilterWiring(store: FilterStore): DashboardFilterWiring {
  const parts = (): DashboardFilterParts => {
    const { characters, locationFocus } = store.get().filters;
    return { activeCharFilters: characters, activeLocationFilter: locationFocus };
  };
  return {
    parts,
    watch(changed) {
      let last = parts();
      return store.subscribe(() => {
        const now = parts();
        if (now.activeCharFilters === last.activeCharFilters && now.activeLocationFilter === last.activeLocationFilter) return;
        last = now;
        changed();
      });
    },
  };
}
