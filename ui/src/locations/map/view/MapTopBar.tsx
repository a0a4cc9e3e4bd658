// The Location Map's bar: back to the planner, the title, one tab per world
// (a click on the shown one opens its editor), "+ World", and the view's
// switches.

import type { ReaderUnit, World } from "../../model";

export interface MapTopBarProps {
  worlds: readonly World[];
  shownId: string;
  editorOpen: boolean;
  reader: ReaderUnit;
  /** Whether the shown world reads in miles or kilometres, so the switch means something. */
  landUnits: boolean;
  hasSteps: boolean;
  timelineOn: boolean;
  onClose(): void;
  onCharacterMap(): void;
  onWorld(id: string): void;
  onAddWorld(): void;
  onReader(unit: ReaderUnit): void;
  onTimeline(): void;
  onFit(): void;
  photoSize: "large" | undefined;
  onPhotoSize(size: "small" | "large"): void;
  hasJourneys: boolean;
  tensionOn: boolean;
  onTension(): void;
  cardsOn: boolean;
  onCards(): void;
}

export function MapTopBar(props: MapTopBarProps) {
  return (
    <header className="qm-locmap-bar">
      <button type="button" className="qm-button" onClick={props.onClose}>
        Planner
      </button>
      <button
        type="button"
        className="qm-locmap-glyph"
        title="Open the Character Map"
        aria-label="Open the Character Map"
        onClick={props.onCharacterMap}
      >
        <svg viewBox="0 0 24 24" width="18" height="18" aria-hidden="true">
          <circle cx="7" cy="8" r="3" />
          <circle cx="17" cy="8" r="3" />
          <circle cx="12" cy="17" r="3" />
          <path d="M9 10l2 5M15 10l-2 5M10 8h4" />
        </svg>
      </button>
      <div className="qm-locmap-title">
        <h2>Location Map</h2>
        <span>Where it happens · how far · who was there</span>
      </div>
      <nav className="qm-locmap-tabs" aria-label="Worlds">
        {props.worlds.map((w) => {
          const shown = w.id === props.shownId;
          return (
            <button
              key={w.id}
              type="button"
              className={`qm-locmap-tab${shown ? " is-shown" : ""}${shown && props.editorOpen ? " is-editing" : ""}`}
              title={shown ? "Edit this world" : `Show ${w.name}`}
              aria-pressed={shown}
              onClick={() => props.onWorld(w.id)}
            >
              {w.name}
            </button>
          );
        })}
        <button
          type="button"
          className="qm-locmap-tab qm-locmap-addworld"
          title="Add a world: somewhere else the story goes, with no distance to this one"
          onClick={props.onAddWorld}
        >
          + World
        </button>
      </nav>
      <div className="qm-locmap-switches">
        {props.landUnits && (
          <div className="qm-locmap-seg" role="group" title="Show distances in miles or kilometres">
            {(["miles", "km"] as const).map((u) => (
              <button key={u} type="button" aria-pressed={props.reader === u} onClick={() => props.onReader(u)}>
                {u === "miles" ? "Miles" : "Km"}
              </button>
            ))}
          </div>
        )}
        <div className="qm-locmap-seg" role="group" aria-label="Photo size">
          {(["small", "large"] as const).map((size) => (
            <button
              key={size}
              type="button"
              title={`${size === "small" ? "Small" : "Large"} photos on the map`}
              aria-pressed={(props.photoSize === "large") === (size === "large")}
              onClick={() => props.onPhotoSize(size)}
            >
              <svg viewBox="0 0 16 16" width="14" height="14" aria-hidden="true">
                {size === "small" ? (
                  <rect x="5" y="5" width="6" height="6" rx="1.5" />
                ) : (
                  <rect x="2" y="2" width="12" height="12" rx="2.5" />
                )}
              </svg>
            </button>
          ))}
        </div>
        <button
          type="button"
          className="qm-button"
          aria-pressed={props.cardsOn}
          title={props.cardsOn ? "Back to the map" : "Every location as a card, world by world"}
          onClick={props.onCards}
        >
          Cards
        </button>
        {props.hasJourneys && (
          <button
            type="button"
            className="qm-button"
            aria-pressed={props.tensionOn}
            title={
              props.tensionOn
                ? "Show the routes plainly"
                : "Colour each route by the Tension of the journeys along it, in Tension's red: stronger when higher"
            }
            onClick={props.onTension}
          >
            Tension
          </button>
        )}
        {props.hasSteps && (
          <button
            type="button"
            className="qm-button"
            aria-pressed={props.timelineOn}
            title={props.timelineOn ? "Hide the timeline and show every location" : "Show the locations chapter by chapter"}
            onClick={props.onTimeline}
          >
            Timeline
          </button>
        )}
        <button type="button" className="qm-button" title="Fit the whole world in view" onClick={props.onFit}>
          Fit
        </button>
      </div>
    </header>
  );
}
