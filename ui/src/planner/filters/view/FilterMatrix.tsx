// The filter matrix: every facet of the board as a section of tick-box
// toggles, over a darkened backdrop. It draws what it is given and reports
// each choice; the page's store holds the state.

import { useEffect, useRef, type KeyboardEvent } from "react";
import { Icon } from "../../../kit/Icon";
import { keepTabInside } from "../../../kit/focusTrap";
import { characterColor, chipInk } from "../../../kit/palettes";
import {
  STAGE_META,
  RESEARCH_STAGE_META,
  colourKeyParts,
  type FilterOption,
  type FilterOptions,
  type FilterState,
  type SetFacet,
} from "../../model";
import { matrixHeader, SECTION_TITLES } from "../model/matrixTexts";
import "./filters.css";

/** Props of `FilterMatrix`. */
export interface FilterMatrixProps {
  options: FilterOptions;
  filters: FilterState;
  /** The slots passing and the scenes of the board. */
  shown: number;
  total: number;
  /** The project's own character colours. */
  charColors?: Readonly<Record<string, unknown>> | null;
  onToggle(facet: SetFacet, value: string): void;
  onClear(facet: SetFacet): void;
  onClearAll(): void;
  onClose(): void;
}

const NONE_STAGE_COLOR = "#cbd5e1";

function stageColor(value: string): string {
  if (value === "research") return RESEARCH_STAGE_META.color;
  return STAGE_META[value]?.color ?? NONE_STAGE_COLOR;
}

function Tick({ on }: { on: boolean }) {
  return (
    <span className={`qm-fm-tick${on ? " is-on" : ""}`} aria-hidden="true">
      {on ? "✓" : ""}
    </span>
  );
}

function OptionButton({
  facet,
  option,
  on,
  onToggle,
  charColors,
}: {
  facet: SetFacet;
  option: FilterOption;
  on: boolean;
  onToggle(facet: SetFacet, value: string): void;
  charColors?: Readonly<Record<string, unknown>> | null;
}) {
  const fill = facet === "characters" && on ? characterColor(option.value, charColors) : null;
  return (
    <button
      type="button"
      className={`qm-fm-option${on ? " is-on" : ""}`}
      aria-pressed={on}
      title={option.label}
      style={fill ? { background: fill, borderColor: fill, color: chipInk(fill) } : undefined}
      onClick={() => onToggle(facet, option.value)}
    >
      <Tick on={on} />
      {facet === "stages" ? <span className="qm-fm-dot" style={{ background: stageColor(option.value) }} aria-hidden="true" /> : null}
      <span className="qm-fm-label">{option.label}</span>
    </button>
  );
}

function Swatch({ option, on, onToggle }: { option: FilterOption; on: boolean; onToggle(facet: SetFacet, value: string): void }) {
  const { mode, hex } = colourKeyParts(option.value);
  const label = `${mode === "fill" ? "Fill" : "Strip"} ${hex}`;
  return (
    <button
      type="button"
      className={`qm-fm-swatch${on ? " is-on" : ""}`}
      aria-pressed={on}
      aria-label={label}
      title={label}
      onClick={() => onToggle("colours", option.value)}
    >
      <span className="qm-fm-swatch-box">
        <span className="qm-fm-swatch-paint" style={{ background: hex, height: mode === "fill" ? "100%" : "40%" }} />
      </span>
      <Tick on={on} />
    </button>
  );
}

const SECTIONS: readonly SetFacet[] = ["characters", "locations", "stages", "acts", "days", "colours", "arcs"];

/** The filter matrix over the page. */
export function FilterMatrix(props: FilterMatrixProps) {
  const { options, filters } = props;
  const card = useRef<HTMLDivElement>(null);
  const filtering = SECTIONS.some((f) => filters[f].length > 0) || filters.locationFocus !== null;
  const header = matrixHeader(filtering, props.shown, props.total);

  useEffect(() => {
    const before = document.activeElement as HTMLElement | null;
    card.current?.focus();
    return () => {
      if (before && typeof before.focus === "function" && document.contains(before)) before.focus();
    };
  }, []);

  const onKeyDown = (e: KeyboardEvent<HTMLDivElement>) => {
    if (e.key === "Escape") {
      e.stopPropagation();
      props.onClose();
      return;
    }
    keepTabInside(e, card.current);
  };

  return (
    <div
      className="qm-fm-backdrop"
      onMouseDown={(e) => {
        if (e.target === e.currentTarget) props.onClose();
      }}
    >
      <div
        ref={card}
        className="qm-fm"
        role="dialog"
        aria-modal="true"
        aria-label="Filter beats"
        data-tour="filter-matrix-panel"
        tabIndex={-1}
        onKeyDown={onKeyDown}
      >
        <header className="qm-fm-head">
          <span className="qm-fm-icon">
            <Icon name="filter" />
          </span>
          <div className="qm-fm-titles">
            <h2 className="qm-fm-title">Filter beats</h2>
            <p className="qm-fm-count">{header}</p>
          </div>
          <button type="button" className="qm-fm-clear-all" disabled={!filtering} onClick={props.onClearAll}>
            Clear all
          </button>
          <button type="button" className="qm-fm-close" aria-label="Close" onClick={props.onClose}>
            ×
          </button>
        </header>
        <div className="qm-fm-body">
          {SECTIONS.map((facet) => {
            const list = options[facet];
            if (list.length === 0) return null;
            const chosen = filters[facet] as readonly string[];
            return (
              <section key={facet} className="qm-fm-section" data-facet={facet}>
                <div className="qm-fm-section-head">
                  <h3 className="qm-fm-section-title">{SECTION_TITLES[facet]}</h3>
                  {chosen.length > 0 ? (
                    <button type="button" className="qm-fm-clear" onClick={() => props.onClear(facet)}>
                      Clear
                    </button>
                  ) : null}
                </div>
                <div className={facet === "colours" ? "qm-fm-swatches" : "qm-fm-grid"}>
                  {list.map((o) =>
                    facet === "colours" ? (
                      <Swatch key={o.value} option={o} on={chosen.includes(o.value)} onToggle={props.onToggle} />
                    ) : (
                      <OptionButton
                        key={o.value}
                        facet={facet}
                        option={o}
                        on={chosen.includes(o.value)}
                        onToggle={props.onToggle}
                        charColors={props.charColors}
                      />
                    ),
                  )}
                </div>
              </section>
            );
          })}
        </div>
      </div>
    </div>
  );
}
