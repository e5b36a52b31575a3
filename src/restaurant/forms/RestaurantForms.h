#pragma once

namespace vm::frontdesk {
class MainCommandForms;
}

namespace vm::restaurant {

struct RestaurantContext;

// How the program plugs the restaurant in: the main window's restaurant button opens
// "F_PrenotazioniRistorante", which the registry makes from the one context (with the shared date
// picker and printer chooser it shows).
class RestaurantForms
{
public:
    static void registerIn(RestaurantContext &context, frontdesk::MainCommandForms &commands);
};

} // namespace vm::restaurant
