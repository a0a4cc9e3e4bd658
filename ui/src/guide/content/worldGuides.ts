import type { GuideGroup } from "../model";

const OWN_PROJECT = "Works on any project of yours: open one with **File ▸ Open…**.";
const MAP_PROJECT = "Works on any project of yours with a few locations: open it with **File ▸ Open…** and choose **View ▸ Location Map**.";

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
        },
      ],
    },
    {
      id: "journey-times",
      title: "How long the journey takes",
      summary: "Give a route its length and how people travel on it, and the map says how long the journey takes.",
      example: MAP_PROJECT,
      steps: [
        {
          id: "s01",
          text: "On the **Location Map**, click a location in the side panel and choose **+ Route**. Pick where it leads under **To…**, then give its **Distance**, its **Time**, or both.",
        },
        {
          id: "s02",
          text: "Under **How…** choose how they travel, from **On foot** to **By plane**, and under **Way…** what they travel on: a road, a track, a railway, a canal, a motorway or a sea lane. Where speeds on a way changed with the years, choose the age too, so a coach on an 1830s turnpike goes at the pace of its day.",
        },
        {
          id: "s03",
          text: "Each route under **Routes from here** has its time table: the same journey for every way of travel its way allows, yours in bold, and under it where the way's speed comes from.",
        },
        {
          id: "s04",
          text: "The route's label on the map gives its length and its time. A journey longer than a day's travel counts the nights too, and says how many of its hours are spent on the move. **Miles** and **Km** at the top choose how distances read.",
        },
        {
          id: "s05",
          text: "Know the time but not the distance? Give only the **Time** and the way of travel, and the map works out how far apart the two places lie and draws them so.",
          noPicture: true,
        },
      ],
    },
    {
      id: "route-features",
      title: "What stands in the way",
      summary: "Put a river, a mountain pass or a fort on a route, and see the time it adds to the journey.",
      example: MAP_PROJECT,
      steps: [
        {
          id: "s01",
          text: "Open a route in the place panel and choose **+ Feature**, or rest the pointer on a route on the map until **Add a feature here** shows and click there.",
        },
        {
          id: "s02",
          text: "The editor keeps its pictures on shelves: **Land**, **Water**, **Built**, **Danger** and **Weather**. Pick one and set its size and its looks; **Show another** draws the same kind again in a new way.",
        },
        {
          id: "s03",
          text: "Under **The journey**, choose how they get past it (for a river **A bridge**, **Ford it**, **By boat** or **By ferry**) and, if you know it, how long it holds them up. The lines below say what it adds to the journey and where each figure comes from, or ask you for a time where none is published.",
        },
        {
          id: "s04",
          text: "Back in the place panel, the route's times count what its features add, with a line for each, and its features are listed nearest first. Click a picture to change its feature, or drag it to change their order.",
        },
        {
          id: "s05",
          text: "On the map, drag a feature along its route to move it, or click it for its card: how far it lies from each end, **Change**, **Make location** to turn it into a place where the route splits, and **Remove**.",
          noPicture: true,
        },
      ],
    },
    {
      id: "weather-chapters",
      title: "Weather and dangers through the story",
      summary:
        "A storm that breaks in one chapter, wolves that come down from the hills later: features that are there only for part of the book.",
      example: MAP_PROJECT,
      steps: [
        {
          id: "s01",
          text: "Weather and dangers go on a route like any other feature: choose **+ Feature**, then on the **Weather** shelf a storm, fog, snow or a flood, or on the **Danger** shelf wolves, bandits or an army. Rain, snow and lightning move in the picture.",
        },
        {
          id: "s02",
          text: "Under **When**, change **From the start** and **The end** to the first and the last scene it is there for. Outside them the map leaves it off, and the route's time does not count it.",
        },
        {
          id: "s03",
          text: "Turn on **Timeline** and step through the story: the storm is drawn only in its own scenes. In the place panel each feature says when it is there, for example Only in Scene 04.",
        },
      ],
    },
    {
      id: "map-timeline",
      title: "Follow the story across the map",
      summary: "Step through the book and watch where each chapter happens.",
      example: MAP_PROJECT,
      steps: [
        {
          id: "s01",
          text: "Choose **Timeline** at the top of the **Location Map**. The story band runs over the map, and the map begins before the story, with every location and every route.",
        },
        {
          id: "s02",
          text: "Step on with **›** in the band, or press **▶** to play it. The side panel names the scene; its places light up, those the story has left grow faint, and those still to come are barely there.",
        },
        {
          id: "s03",
          text: "Select a location while the timeline is on, and the band keeps only the scenes set there (In 2 of 7 scenes), so stepping goes from one visit to the next.",
        },
        {
          id: "s04",
          text: "Choose **Timeline** again to see the whole map once more.",
          noPicture: true,
        },
      ],
    },
    {
      id: "space-journeys",
      title: "Journeys between stars",
      summary: "Fly craft between stars and see the time at home and the time aboard.",
      example: MAP_PROJECT,
      steps: [
        {
          id: "s01",
          text: "Add a world with **+ World**, choose **Space** as its kind, and under **Distances are in** measure it in light-years, parsecs or AU.",
        },
        {
          id: "s02",
          text: "Under **Craft**, choose **+ Craft** and describe what flies this world: slower than light with its acceleration and top speed, a multiple of light speed, a warp factor or a jump drive. **Start from a known craft…** begins from a real probe or a well-known design.",
        },
        {
          id: "s03",
          text: "Add a route between two stars with its distance and, under **Which craft…**, the craft that flies it. The map's label gives the time at home and the time aboard; the place panel adds the top speed, how much slower the clocks aboard run, and the fuel even a perfect rocket would need.",
        },
        {
          id: "s04",
          text: "Know only how long the journey took? Give the **Time**, choose whose clock it is on, **at home** or **aboard**, and the distance is worked out from it.",
          noPicture: true,
        },
      ],
    },
  ],
};
