// The selected feature of a route: where it splits the route, and what can
// be done with it: made into a location where it stands, or removed.

import { useEffect, useState } from "react";
import { featureSplit, type Feature, type Route } from "../../model";

export interface FeatureCardProps {
  route: Route;
  feature: Feature;
  share: number;
  /** The route's length in displayed units, or null when it has none. */
  lengthUnits: number | null;
  unitWord: string;
  onRemove(): void;
  /** Opens the feature editor on it; absent when there is no editor. */
  onEdit?(): void;
  /** Makes a location of the feature; the refusal text when the name cannot be used, else null. */
  onMakeLocation(name: string): string | null;
  onClose(): void;
}

export function FeatureCard({ route, feature, share, lengthUnits, unitWord, onRemove, onEdit, onMakeLocation, onClose }: FeatureCardProps) {
  const [asking, setAsking] = useState<"remove" | "location" | null>(null);
  const [name, setName] = useState("");
  const [refusal, setRefusal] = useState<string | null>(null);
  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      if (e.key === "Escape") {
        if (asking) setAsking(null);
        else onClose();
      }
      // Delete asks first; pressed again while asking, it removes.
      const typing = e.target instanceof HTMLInputElement || e.target instanceof HTMLTextAreaElement;
      if ((e.key === "Delete" || e.key === "Backspace") && !typing) {
        if (asking === "remove") onRemove();
        else setAsking("remove");
      }
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [asking, onClose, onRemove]);
  const [fromA, fromB] = featureSplit(lengthUnits, share, unitWord);
  const title =
    typeof feature.look.choices.name === "string" && feature.look.choices.name.trim() !== "" ? feature.look.choices.name : "Feature";
  return (
    <div className="qm-locmap-featurecard" role="dialog" aria-label={title}>
      <strong>{title}</strong>
      <span className="qm-locmap-muted">
        {route.a} to {route.b}
      </span>
      <div className="qm-locmap-split">
        <div>
          <b>{fromA}</b>
          <span>from {route.a}</span>
        </div>
        <div>
          <b>{fromB}</b>
          <span>from {route.b}</span>
        </div>
      </div>
      <p className="qm-locmap-hint">Drag it along the route to move it.</p>
      {asking === null && (
        <div className="qm-locmap-row">
          {onEdit && (
            <button type="button" className="qm-button" onClick={onEdit}>
              Change
            </button>
          )}
          <button type="button" className="qm-button" onClick={() => setAsking("location")}>
            Make location
          </button>
          <button type="button" className="qm-button qm-locmap-danger" onClick={() => setAsking("remove")}>
            Remove
          </button>
        </div>
      )}
      {asking === "remove" && (
        <div className="qm-locmap-question">
          <p>Remove {title === "Feature" ? "this feature" : title} from this route?</p>
          <div className="qm-locmap-row">
            <button type="button" className="qm-button qm-locmap-danger" title="Remove it from this route" onClick={onRemove}>
              Remove
            </button>
            <button type="button" className="qm-button" title="Keep it" onClick={() => setAsking(null)}>
              Cancel
            </button>
          </div>
        </div>
      )}
      {asking === "location" && (
        <div className="qm-locmap-question">
          <input
            autoFocus
            aria-label="Name of the location"
            placeholder="Name of the location"
            value={name}
            onChange={(e) => setName(e.target.value)}
          />
          <p className="qm-locmap-hint">{refusal ?? "It becomes a location where it stands, and the route splits at it."}</p>
          <div className="qm-locmap-row">
            <button
              type="button"
              className="qm-button qm-button-primary"
              disabled={name.trim() === ""}
              onClick={() => setRefusal(onMakeLocation(name))}
            >
              Make it a location
            </button>
            <button type="button" className="qm-button" onClick={() => setAsking(null)}>
              Cancel
            </button>
          </div>
        </div>
      )}
    </div>
  );
}
