#pragma once
// A small project and its reference database, whose totals the end-to-end
// tests work out by hand (the allocation-failure test runs them too), and the
// smallest store that builds a tree.

namespace verdane::testing {

// The reference database: one wall construction with one product of two
// stages, an electricity and a heat utility with data points for 2020 and 2028.
inline constexpr const char* TAVRO_XML = R"(<?xml version="1.0" encoding="utf-8"?>
<Tavro>
  <Database PrimaryDatabaseUID="3735928559"/>
  <Settings ID="1" Name="UID" Value="3735928559"/>
  <Sources ID="1" Name="TAVRO" Official="true" Readonly="true"/>
  <SuperCategories ID="1" Name="Walls" Order="1"/>
  <Categories ID="10" IsStage="false" Name="Exterior walls" Order="1" SuperCategoryID="1" Units="m2"/>
  <Categories ID="20" IsStage="true" Name="Stages" Order="0" SuperCategoryID="None" Units=""/>
  <OperationUtilities ID="1" Name="Electricity" Order="1" IsElectricity="true"/>
  <OperationUtilities ID="2" Name="District heating" Order="2" IsElectricity="false"/>
  <OperationScenarios ID="1" Name="Base" Description=""/>
  <OperationDataPoints ID="1" ScenarioID="1" Year="2020"/>
  <OperationDataPoints ID="2" ScenarioID="1" Year="2028"/>
  <OperationIndicatorGroups ID="1" DataPointID="1" UtilityID="1" GWP="1" PENR="4"/>
  <OperationIndicatorGroups ID="2" DataPointID="2" UtilityID="1" GWP="2" PENR="4"/>
  <OperationIndicatorGroups ID="3" DataPointID="1" UtilityID="2" GWP="0.5"/>
  <OperationIndicatorGroups ID="4" DataPointID="2" UtilityID="2" GWP="0.5"/>
  <Constructions ID="100" CategoryID="10" SourceID="1" Name="Brick wall" Unit="m2"/>
  <ProductLinks ID="1000" ConstructionID="100" ProductLink="0:500" Order="1" Amount="2" Density="4" Lifespan="5" Transport="0"/>
  <Products ID="500" SourceID="1" Name="Brick"/>
  <StageLinks ID="1" ProductID="500" StageLink="0:700" Stage="a1_3"/>
  <StageLinks ID="2" ProductID="500" StageLink="0:701" Stage="c3"/>
  <Stages ID="700" CategoryID="20" SourceID="1" Name="Brick A1-A3" Stage="A1_3" StageUnit="kg" IndicatorUnit="KG " Factor="1" Density="4" Quantity="1" GWP="3"/>
  <Stages ID="701" CategoryID="20" SourceID="1" Name="Brick C3" Stage="c3" StageUnit="kg" IndicatorUnit="kg" Factor="1" Density="4" Quantity="1" GWP="0.25"/>
</Tavro>
)";

// The project: one building of 100 m2 from 2020 for 20 years, with one wall
// element of amount 10.
inline constexpr const char* PROJECT_XML = R"(<?xml version="1.0" encoding="utf-8"?>
<Project>
  <Database PrimaryDatabaseUID="1"/>
  <Sources ID="1" Name="Project" Official="false" Readonly="false"/>
  <Buildings ID="1" OperationID="1" SourceID="1" Name="House" FloorArea="100" InitialYear="2020" CalculationTimeSpan="20"/>
  <Operations ID="1" ElectricityConsumption="10" HeatingConsumption="20" HeatSupplyUtilityLink="3735928559:2" ScenarioLink="3735928559:1"/>
  <Elements ID="1" BuildingID="1" ConstructionLink="3735928559:100" SourceID="1" Enabled="true" Name="Wall" Amount="10" Order="1"/>
</Project>
)";

// The smallest store that builds a tree: one building with its operation, the
// two utilities and the scenario; no element branch and no data points.
inline constexpr const char* MINIMAL_PROJECT_XML =
    "<Database PrimaryDatabaseUID=\"5\"><Settings ID=\"1\" Name=\"Project\" Value=\"p\"/>"
    "<Buildings ID=\"1\" OperationID=\"1\"/>"
    "<Operations ID=\"1\" HeatSupplyUtilityLink=\"3735928559:2\" "
    "ScenarioLink=\"3735928559:1\"/></Database>";
inline constexpr const char* MINIMAL_TAVRO_XML =
    "<Database PrimaryDatabaseUID=\"3735928559\">"
    "<Settings ID=\"1\" Name=\"UID\" Value=\"3735928559\"/>"
    "<OperationUtilities ID=\"1\" IsElectricity=\"true\"/><OperationUtilities ID=\"2\"/>"
    "<OperationScenarios ID=\"1\"/></Database>";

}  // namespace verdane::testing
