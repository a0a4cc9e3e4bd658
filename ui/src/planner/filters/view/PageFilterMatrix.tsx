// The filter matrix over the page's store, with the board's choices.

import { useMemo } from "react";
import { boardFilterView, filterOptions, type Board } from "../../model";
import { pageFilters } from "../filterStore";
import { FilterMatrix } from "./FilterMatrix";
import { usePageFilters } from "./usePageFilters";

/** Props of `PageFilterMatrix`. */
export interface PageFilterMatrixProps {
  board: Board;
  /** The project's cast and known locations. */
  characters: readonly string[];
  locations: readonly string[];
  charColors?: Readonly<Record<string, unknown>> | null;
  chaptersView: boolean;
  manuscript: boolean;
}

/** The matrix while the page's store has it open. */
export function PageFilterMatrix(props: PageFilterMatrixProps) {
  const { filters, inputs, matrixOpen } = usePageFilters();
  const { board, characters, locations, chaptersView, manuscript } = props;
  const options = useMemo(
    () => (matrixOpen ? filterOptions(board, { ...inputs, characters, locations, chaptersView, manuscript }) : null),
    [matrixOpen, board, inputs, characters, locations, chaptersView, manuscript],
  );
  // The header counts what the filters alone pass, whatever spotlight is on.
  const view = useMemo(() => (matrixOpen ? boardFilterView(board, filters, null, inputs) : null), [matrixOpen, board, filters, inputs]);
  if (!options || !view) return null;
  return (
    <FilterMatrix
      options={options}
      filters={filters}
      shown={view.shown}
      total={view.total}
      charColors={props.charColors}
      onToggle={(facet, value) => pageFilters.toggle(facet, value)}
      onClear={(facet) => pageFilters.clearFacet(facet)}
      onClearAll={() => pageFilters.clearAll()}
      onClose={() => pageFilters.openMatrix(false)}
    />
  );
}
