import type { DragEvent, HTMLAttributes, ReactNode } from "react";
import { hoverKeyForStarter } from "../../../help";
import { HoverHelp } from "../../../kit/HoverHelp";

/** One starter beat card offered on the bar. */
export interface StarterCard {
  kind: number;
  label: string;
  /** A small mark of the card's kind before its name. */
  icon?: ReactNode;
}

/** The drag handlers of the board's drag and drop for one source. */
export type DragHandlers = Pick<HTMLAttributes<HTMLElement>, "draggable" | "onDragStart" | "onDragEnd">;

/** What the bar offers and where its choices go. */
export interface StarterBarProps {
  hasProject: boolean;
  cards: readonly StarterCard[];
  onAddCard(kind: number): void;
  /** The board's drag source of a starter card, so that a drop on the board places it. */
  cardDrag?(card: StarterCard): DragHandlers;
  /** Adds a marker at the end of the board. */
  onAddMarker(): void;
  /** The board's drag source of a new marker, so that a drop between cards places it there. */
  markerDrag?: DragHandlers;
  /** Opens a library page; without it "Techniques" and "Psychology" are shown disabled. */
  onOpenLibrary?(page: "techniques" | "psychology"): void;
  /** The library pages this version has (default both); the others are shown disabled. */
  libraryPages?: readonly ("techniques" | "psychology")[];
  /** Opens the favourites tray; without it "Favourites" is shown disabled. */
  onFavourites?(): void;
}

/** The tooltip of a control whose page this version does not have. */
export const NOT_AVAILABLE_TITLE = "Not available in this version";

// The label that travels under the pointer while the marker is dragged.
function showDragLabel(e: DragEvent<HTMLElement>) {
  if (!e.dataTransfer?.setDragImage) return;
  const label = document.createElement("div");
  label.className = "qm-marker-drag";
  label.textContent = "| Drop between cards";
  document.body.appendChild(label);
  e.dataTransfer.setDragImage(label, 0, 0);
  setTimeout(() => label.remove(), 0);
}

/** The bar of starter cards, the story marker and the library shortcuts below the toolbar. */
export function StarterBar(props: StarterBarProps) {
  if (!props.hasProject) return null;
  const marker = props.markerDrag;
  return (
    <div className="qm-starter" role="toolbar" aria-label="Starter Beat Cards" data-tour="starter-beats-bar">
      {props.cards.map((c, i) => (
        <HoverHelp key={c.kind} help={hoverKeyForStarter(c.label)}>
          <button
            type="button"
            className="qm-starter-beat"
            data-tour={`starter-beat-${i}`}
            {...props.cardDrag?.(c)}
            onClick={() => props.onAddCard(c.kind)}
          >
            {c.icon}
            {c.label}
          </button>
        </HoverHelp>
      ))}
      <HoverHelp help="marker">
        <button
          type="button"
          className="qm-starter-marker"
          data-tour="starter-marker"
          draggable={marker?.draggable ?? false}
          onDragStart={(e) => {
            marker?.onDragStart?.(e);
            showDragLabel(e);
          }}
          onDragEnd={marker?.onDragEnd}
          onClick={props.onAddMarker}
        >
          Marker
        </button>
      </HoverHelp>
      {(["techniques", "psychology"] as const).map((page) => {
        const open = (props.libraryPages ?? ["techniques", "psychology"]).includes(page) ? props.onOpenLibrary : undefined;
        // A page this version lacks keeps its plain tooltip saying so.
        return (
          <HoverHelp key={page} help={open ? (page === "techniques" ? "barTechniques" : "barPsychology") : undefined}>
            <button type="button" disabled={!open} title={open ? undefined : NOT_AVAILABLE_TITLE} onClick={() => open?.(page)}>
              {page === "techniques" ? "Techniques" : "Psychology"}
            </button>
          </HoverHelp>
        );
      })}
      <HoverHelp help={props.onFavourites ? "favourites" : undefined}>
        <button
          type="button"
          disabled={!props.hasProject || !props.onFavourites}
          title={!props.hasProject ? "Open a project to use favourites" : props.onFavourites ? undefined : NOT_AVAILABLE_TITLE}
          onClick={() => props.onFavourites?.()}
        >
          Favourites
        </button>
      </HoverHelp>
    </div>
  );
}
