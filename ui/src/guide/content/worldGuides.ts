import type { GuideGroup } from "../model";

const OWN_PROJECT = "Works on any project of yours: open one with **File ▸ Open…**.";

export const WORLD_GROUP: GuideGroup = {
  id: "world",
  label: "World and maps",
  guides: [
    {
      id: "places-research",
      title: "Building the world: places, research and the Story Bible",
      summary: "Keep every place of the story, what it is like and where it appears.",
      example: OWN_PROJECT,
      steps: [
        {
          id: "s01",
          text: "Add a place with **Add ▸ Location**, or open **View ▸ Locations** for the whole list.",
        },
        {
          id: "s02",
          text: "The **Location Engine** shows each place's scenes, so a setting that appears once and is never seen again is easy to spot.",
          noPicture: true,
        },
        {
          id: "s03",
          text: "**File ▸ Story Bible…** gathers the cast, the places and the story's facts into one document to keep beside you or to send to someone.",
        },
      ],
    },
    {
      id: "objects",
      title: "Keep track of the things your story turns on",
      summary: "Follow a letter, a key or a weapon from hand to hand through the book.",
      example: OWN_PROJECT,
      steps: [
        {
          id: "s01",
          text: "Open **Objects** from the toolbar (or its **More**) and add the objects that matter: what each is, who owns it first and where it is kept.",
        },
        {
          id: "s02",
          text: "Mark in each scene who holds the object. The Objects window's checks then tell you when something turns up in a hand it never reached.",
          noPicture: true,
        },
      ],
    },
    {
      id: "location-map",
      title: "Map your story's world",
      summary: "Place the story's locations on a map and see the scenes travel across it.",
      example: OWN_PROJECT,
      steps: [
        {
          id: "s01",
          text: "Choose **View ▸ Location Map** and set each location where it lies in your story's world.",
        },
        {
          id: "s02",
          text: "The map shows which places the story uses and how its people travel between them.",
          noPicture: true,
        },
      ],
    },
  ],
};
