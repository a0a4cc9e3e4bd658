// A story marker in its lane: a coloured strip before its slot that can be
// renamed in place, dragged elsewhere, restyled from a right click and
// removed; and the narrow strip that takes a marker while one is dragged.

import { useEffect, useRef, useSyncExternalStore, type KeyboardEvent } from "react";
import { markerLook } from "../../../kit/palettes";
import type { PlannerController } from "../../controller/PlannerController";
import type { LaneDnd } from "./useLaneDnd";
import { markerText, type LaneMarker, type MarkerRef } from "../../model/storyMarkerLanes";
import "./StoryMarkerChip.css";

/** The key the editor follows a marker by: its id, or its place in the list for a marker stored without one. */
export function markerEditKey(item: LaneMarker): string {
  return item.id ?? `@${item.index}`;
}

/** The key of the marker whose label is open for editing, following the controller. */
export function useEditingMarker(controller: PlannerController): string | null {
  return useSyncExternalStore(
    (fn) => controller.subscribeMarkerEdit(fn),
    () => controller.editingMarker(),
    () => controller.editingMarker(),
  );
}

function LabelEditor({ initial, onDone }: { initial: string; onDone: (label: string) => void }) {
  const input = useRef<HTMLInputElement>(null);
  const done = useRef(false);
  useEffect(() => {
    input.current?.focus();
    input.current?.select();
  }, []);
  // Enter, Escape and leaving the field all keep what was typed: a label is never lost to a stray key.
  const finish = () => {
    if (done.current) return;
    done.current = true;
    onDone(input.current?.value ?? initial);
  };
  const onKeyDown = (e: KeyboardEvent<HTMLInputElement>) => {
    e.stopPropagation();
    if (e.key === "Enter" || e.key === "Escape") {
      e.preventDefault();
      finish();
    }
  };
  return (
    <input
      ref={input}
      className="qm-story-marker-input"
      aria-label="Marker label"
      defaultValue={initial}
      onKeyDown={onKeyDown}
      onBlur={finish}
      onMouseDown={(e) => e.stopPropagation()}
      onDoubleClick={(e) => e.stopPropagation()}
    />
  );
}

/** Props of `StoryMarkerChip`. */
export interface StoryMarkerChipProps {
  item: LaneMarker;
  lane: LaneDnd;
  controller: PlannerController;
  editing: boolean;
  dark: boolean;
  onMenu(ref: MarkerRef, x: number, y: number): void;
}

/** One story marker drawn before its slot. */
export function StoryMarkerChip({ item, lane, controller, editing, dark, onMenu }: StoryMarkerChipProps) {
  const look = markerLook({ color: item.marker.color, style: item.marker.style }, dark);
  const ref: MarkerRef = { index: item.index, id: item.id };
  const text = markerText(item.marker);
  const faint = item.marker.style === "faint";
  const label = typeof item.marker.label === "string" ? item.marker.label : "";
  const dragging = lane.dnd.state.marker?.kind === "move" && lane.dnd.state.marker.markerId === item.id;
  // A marker stored without an id cannot be followed through a drag; it stays where it is.
  const drag = item.id !== null && !editing ? lane.dnd.markerProps({ kind: "move", markerId: item.id }) : { draggable: false as const };
  return (
    <div
      className={`qm-story-marker${faint ? " is-faint" : ""}${dragging ? " is-dragging" : ""}${editing ? " is-editing" : ""}`}
      data-marker-id={item.id ?? undefined}
      // A faint marker keeps a bar of its full colour down its edge.
      style={{
        background: look.background,
        border: look.border,
        color: look.color,
        boxShadow: faint && typeof item.marker.color === "string" ? `inset 3px 0 0 ${item.marker.color}` : undefined,
      }}
      title={text}
      onDoubleClick={() => controller.editMarker(markerEditKey(item))}
      onContextMenu={(e) => {
        e.preventDefault();
        onMenu(ref, e.clientX, e.clientY);
      }}
      {...drag}
    >
      <span className="qm-story-marker-label">{text}</span>
      {editing ? (
        <LabelEditor
          initial={label}
          onDone={(next) => {
            controller.editMarker(null);
            controller.renameMarker(ref, next);
          }}
        />
      ) : (
        <button
          type="button"
          className="qm-story-marker-remove"
          title="Remove marker"
          aria-label="Remove marker"
          draggable={false}
          onClick={() => controller.removeMarker(ref)}
        >
          ×
        </button>
      )}
    </div>
  );
}

/** The strip that puts a dragged or new marker before the slot at `position`. */
export function MarkerDropStrip({ lane, position }: { lane: LaneDnd; position: number }) {
  const over = lane.dnd.state.overGap === position;
  return <div className={`qm-marker-strip${over ? " is-over" : ""}`} data-marker-strip={position} {...lane.dnd.gapTargetProps(position)} />;
}

/** What the lanes know of the board's markers while they draw. */
export interface LaneMarkers {
  bySlot: ReadonlyMap<number, readonly LaneMarker[]>;
  /** The editor's key of the marker being renamed, or null. */
  editing: string | null;
  dark: boolean;
  /** True while a marker is dragged or a new one is being placed: the drop strips show. */
  placing: boolean;
  onMenu(ref: MarkerRef, x: number, y: number): void;
}

/** The markers that stand at one place of a lane, then the drop strip for that place while a marker is on the move. */
export function MarkerRun({
  items,
  position,
  lane,
  controller,
  markers,
}: {
  items: readonly LaneMarker[];
  position: number | null;
  lane: LaneDnd;
  controller: PlannerController;
  markers: LaneMarkers;
}) {
  const strip = markers.placing && position !== null;
  if (items.length === 0 && !strip) return null;
  return (
    <div className="qm-marker-run">
      {items.map((item) => (
        <StoryMarkerChip
          key={item.id ?? `@${item.index}`}
          item={item}
          lane={lane}
          controller={controller}
          editing={markers.editing === markerEditKey(item)}
          dark={markers.dark}
          onMenu={markers.onMenu}
        />
      ))}
      {strip ? <MarkerDropStrip lane={lane} position={position} /> : null}
    </div>
  );
}
