// What a location with nothing yet offers: a route to another location (or
// another location first), a scene set here, and on an invented world a
// pointer to the real map.

import { aloneInWorldText } from "../model";
import type { RouteSectionProps } from "./RouteSection";
import { AddRouteFormView } from "./AddRouteFormView";

export function GetStarted(props: RouteSectionProps) {
  const alone = props.others.length === 0;
  return (
    <section className="qm-place-section qm-place-start" aria-label="Get started">
      <h4>Get started</h4>
      {alone ? (
        <div className="qm-place-startrow">
          <span>{aloneInWorldText(props.world.name)}</span>
          <button type="button" className="qm-button" onClick={props.onAddLocation}>
            + Add location
          </button>
        </div>
      ) : (
        <div className="qm-place-startrow">
          <span>Connect it to another location</span>
          <button
            type="button"
            className="qm-button"
            title="A route from here to another location"
            onClick={() => props.onForm(!props.formOpen)}
          >
            {props.formOpen ? "Cancel" : "+ Route"}
          </button>
        </div>
      )}
      {props.formOpen && !alone && (
        <AddRouteFormView
          name={props.name}
          map={props.map}
          world={props.world}
          others={props.others}
          elsewhere={props.elsewhere}
          unitWord={props.unitWord}
          factor={props.factor}
          onChange={props.onChange}
          onDone={() => props.onForm(false)}
        />
      )}
      <div className="qm-place-startrow">
        <span>Set a scene here</span>
        <button type="button" className="qm-button" onClick={props.onNewScene}>
          + New scene here
        </button>
      </div>
      {props.world.kind === "invented" && (
        <p className="qm-locmap-hint">Somewhere real? Choose Real map in this world&apos;s settings to pin it on a map.</p>
      )}
    </section>
  );
}
