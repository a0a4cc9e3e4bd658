// The banner over the lanes while filters are on: what they show, and the
// ways to change or drop them.

import { filtersActive, type BoardFilterView } from "../../model";
import { filterBanner } from "../model";
import { openFilterMatrix, pageFilters } from "../filterStore";
import { usePageFilters } from "./usePageFilters";
import "./filters.css";

/** The banner, or nothing while no filter is on. */
export function FilterBanner({ view }: { view: BoardFilterView }) {
  const { filters } = usePageFilters();
  const text = filterBanner(view.mode, filtersActive(filters), view.shown, view.total);
  if (text === null) return null;
  return (
    <div className="qm-filter-banner" role="status">
      <span className="qm-filter-banner-text">
        <strong>Filters active</strong> · {text}
      </span>
      <button type="button" onClick={openFilterMatrix}>
        Edit filters
      </button>
      <button type="button" onClick={() => pageFilters.clearAll()}>
        Clear all
      </button>
    </div>
  );
}
